// crumb-quest-monkey: plays the game by chance for as long as it is asked to, and reports what must never happen. It is
// meant for the build with the sanitizers.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "monkey/Monkey.h"

namespace crumb::monkey {
namespace {

/// False after a finding.
bool PlaySeed(unsigned seed, long frames, Tally& tally) {
    const auto folder = std::filesystem::temp_directory_path() / ("crumb-quest-monkey-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    // Before the run, and flushed, because a crash says nothing of the seed.
    std::cout << "seed " << seed << std::endl;

    bool isSound = true;
    {
        Monkey monkey(seed, folder / "store", tally);
        try {
            monkey.Play(frames);
        } catch (const std::exception& finding) {
            std::cout << monkey.Describe() << "FINDING with seed " << seed << ": " << finding.what() << std::endl;
            isSound = false;
        }
    }
    std::filesystem::remove_all(folder);
    return isSound;
}

}  // namespace
}  // namespace crumb::monkey

int main(int argc, char** argv) try {
    unsigned seed = 1;
    long total = 100'000;
    long perSeed = 10'000;
    CLI::App parser("Plays Crumb Quest by chance, one seed after the other");
    parser.add_option("--seed", seed, "The first seed")->capture_default_str();
    parser.add_option("--frames", total, "No further seed is begun after so many frames")->capture_default_str();
    parser.add_option("--frames-per-seed", perSeed)->capture_default_str();
    CLI11_PARSE(parser, argc, argv);

    crumb::monkey::Tally tally;
    while (tally["frames"] < total) {
        tally["findings"] += !crumb::monkey::PlaySeed(seed++, perSeed, tally);
    }
    for (const auto& [name, count] : tally) {
        std::cout << name << ": " << count << '\n';
    }
    return tally["findings"] == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "crumb-quest-monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}
