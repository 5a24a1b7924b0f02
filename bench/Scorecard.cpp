/*
 * Wraps each measurement in a registered benchmark, gathers the findings as the benchmarks run,
 * and prints them as a table against their goals. Add only registers, so Print has rows to show
 * only after the library has run the benchmarks, and the scorecard must live until then.
 */
#include "Scorecard.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace crumb::bench {
namespace {

std::string Amount(double value, const std::string& unit) {
    std::ostringstream text;
    text << std::setprecision(std::abs(value) < 100 ? 3 : 4) << value << ' ' << unit;
    return text.str();
}

void PrintRow(std::ostream& out, const std::string& name, std::initializer_list<std::string> cells) {
    out << std::left << std::setw(36) << name << std::right;
    for (const std::string& cell : cells) {
        out << std::setw(12) << cell;
    }
    out << '\n';
}

}  // namespace

void Scorecard::Add(const std::string& name, [[maybe_unused]] int iterations, Measurement measure) {
    const auto run = [this, name, measure = std::move(measure)](benchmark::State& state) {
        try {
            // Findings are stored only after the measurement returns, so one that throws leaves no
            // row, just the failure mark, and the other benchmarks still run. The list must not be
            // empty, as its first entry supplies the counters.
            Findings findings = measure(state);
            state.counters["figure"] = findings.front().figure;
            state.counters["floor"] = findings.front().floor;
            for (Finding& finding : findings) {
                finding.name = name + finding.name;
                m_findings.push_back(finding);
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            m_hasFailures = true;
        }
    };
#ifndef __clang_analyzer__  // It does not see that the library keeps what is registered.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(iterations)->Unit(benchmark::kMillisecond);
#endif
}

void Scorecard::Print(std::ostream& out) const {
    out << '\n';
    PrintRow(out, "", {"figure", "floor", "comparison", "at most", "goal"});
    for (const auto& [name, unit, figure, floor, goal, atMost] : m_findings) {
        const bool isRatio = goal == Finding::Goal::TimesFloor;
        // A figure of 6 ms over a floor of 4 ms compares as 1.5x; 30 draw calls over a floor of 2
        // compare as +28.
        const double comparison = isRatio ? figure / floor : figure - floor;
        const auto describe = [&, &unit = unit](double value) {
            return isRatio ? Amount(value, "x") : (value < 0 ? "" : "+") + Amount(value, unit);
        };
        PrintRow(out, name,
                 {Amount(figure, unit), Amount(floor, unit), describe(comparison), describe(atMost),
                  comparison <= atMost ? "met" : "MISSED"});
    }
}

}  // namespace crumb::bench
