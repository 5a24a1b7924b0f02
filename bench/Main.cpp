// Measures the game at 540 x 960, each figure beside its floor. Takes Google Benchmark's options.

#include <cstdlib>
#include <iostream>

#include "Scorecard.h"

int main(int argc, char** argv) {
    using namespace crumb::bench;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    Scorecard scorecard;
    AddDrawingBenchmarks(scorecard);
    AddLogicBenchmarks(scorecard);
    AddProcessBenchmarks(scorecard);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    scorecard.Print(std::cout);
    return scorecard.HasFailures() ? EXIT_FAILURE : EXIT_SUCCESS;
}
