#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace crumb::bench {

/// A figure of the game's beside its floor: what the same kind of work costs with no game around it.
struct Finding {
    enum class Goal { TimesFloor, AboveFloor };

    std::string name;
    std::string unit;
    double figure = 0;
    double floor = 0;
    Goal goal = Goal::TimesFloor;
    double atMost = 0;
};
using Findings = std::vector<Finding>;

/// Registers the benchmarks, and sums up what they find.
class Scorecard {
public:
    /// A measurement takes turns between figure and floor, so that other load on the machine hits both alike.
    using Measurement = std::function<Findings(benchmark::State&)>;

    void Add(const std::string& name, int iterations, Measurement measure);
    void Print(std::ostream& out) const;
    /// A missed goal is a result; a measurement that could not be made is a failure.
    bool HasFailures() const { return m_hasFailures; }

private:
    Findings m_findings;
    bool m_hasFailures = false;
};

void AddDrawingBenchmarks(Scorecard& scorecard);
void AddLogicBenchmarks(Scorecard& scorecard);
void AddProcessBenchmarks(Scorecard& scorecard);

}  // namespace crumb::bench
