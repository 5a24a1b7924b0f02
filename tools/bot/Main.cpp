// crumb-quest-bot: plays map levels many times over, to tell how hard they are.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>

#include "board/GameModel.h"
#include "bot/Workers.h"
#include "front/MapZones.h"

namespace crumb::bot {
namespace {

/// What a file without a number is played as: a level that has burnt toast, and no lesson to fix its first pair.
constexpr int kOrdinaryLevel = 15;

// `level` 0, an empty `levelFile` and `all` false each mean "not asked for", so ListTrials can
// test them one by one. `threads` 0 goes on to PlayAll, which then counts the cores itself.
struct Request {
    int level = 0;
    std::string levelFile;
    bool all = false;
    unsigned seeds = 40;
    bool random = false;
    bool casual = false;
    unsigned threads = 0;
};

void DeclareOptions(CLI::App& parser, Request& request) {
    // Exactly one of the three options in this group has to be given: none, or two together, is a
    // parse error. Run therefore deals with either one level, one file or the whole map.
    CLI::App* levels = parser.add_option_group("Levels")->require_option(1);
    levels->add_option("--level", request.level, "A level of the map")
        ->type_name("N")
        ->check(CLI::Range(1, kLevelCount));
    levels->add_option("--level-file", request.levelFile, "A file, played as the level whose number ends its name")
        ->type_name("PATH")
        ->check(CLI::ExistingFile);
    levels->add_flag("--all", request.all, "Every level of the map");
    parser.add_option("--seeds", request.seeds, "The games to play of each level")
        ->type_name("K")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    CLI::Option* random = parser.add_flag("--random", request.random, "Play blindly");
    parser.add_flag("--casual", request.casual, "Play as a person new to the game")->excludes(random);
    parser.add_option("--threads", request.threads, "The games to play at once; all the cores by default")
        ->type_name("N")
        ->check(CLI::Range(1, 1'000));
}

Trial TrialOfFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    const LevelTextFile file = ZoUtils::SplitLevelText(std::string(std::istreambuf_iterator<char>(stream), {}));
    if (!GameModel::IsPlayable(file, /*arcade=*/false)) {
        throw std::runtime_error(path.string() + " draws no board or asks for nothing: the game would not start it");
    }
    const std::string name = path.stem().string();
    // Takes the digits at the end of the name: for `crumb-12` the last other character is at 5, so
    // the number starts at 6 and is 12. In a name that is all digits nothing is found, and npos +
    // 1 wraps to 0, which takes the whole name. A number outside 1 to kLevelCount gives
    // kOrdinaryLevel instead.
    const int number = ZoUtils::to_int(name.substr(name.find_last_not_of("0123456789") + 1));
    return {.level = number >= 1 && number <= kLevelCount ? number : kOrdinaryLevel, .file = file};
}

// The seeds of a level stand next to each other and rise from 1 to `request.seeds`. Run depends on
// this order to tell where a level ends, so the trials must not be shuffled or interleaved.
std::vector<Trial> ListTrials(const Request& request) {
    std::vector<Trial> trials;
    const auto addSeeds = [&](Trial trial) {
        trial.blind = request.random;
        trial.casual = request.casual;
        for (trial.seed = 1; trial.seed <= request.seeds; ++trial.seed) {
            trials.push_back(trial);
        }
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        if (request.all || level == request.level) {
            addSeeds({.level = level});
        }
    }
    if (!request.levelFile.empty()) {
        addSeeds(TrialOfFile(request.levelFile));
    }
    return trials;
}

// Takes a copy, so that sorting leaves the caller's order alone. For 10, 20, 30, 40 the two
// indices are 1 and 2, which gives 25; for an odd count they are the same one. No wins at all
// gives 0.
int Median(std::vector<int> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : std::midpoint(values[(values.size() - 1) / 2], values[values.size() / 2]);
}

void Run(const Request& request) {
    // On a terminal the lines themselves show how far it has come.
    const bool reportsProgress = request.all && !isatty(STDOUT_FILENO);
    std::vector<int> winningScores;
    PlayAll(ListTrials(request), request.threads, [&](const Trial& trial, TrialResult result) {
        if (result.won) {
            winningScores.push_back(result.score);
        }
        // The highest seed comes last, so until it arrives the wins are only collected. It then
        // prints the line for the whole level, and the list is cleared for the next one.
        if (trial.seed < request.seeds) {
            return;
        }
        std::cout << "level " << trial.level << " won " << winningScores.size() << " of " << request.seeds
                  << " median-score " << Median(winningScores) << std::endl;
        winningScores.clear();
        // Goes to stderr, so that redirected output holds nothing but the lines of results.
        if (reportsProgress && trial.level % kLevelsPerZone == 0) {
            std::cerr << "played " << trial.level << " of " << kLevelCount << " levels\n";
        }
    });
}

}  // namespace
}  // namespace crumb::bot

int main(int argc, char** argv) {
    try {
        CLI::App parser("Plays levels of Crumb Quest, and prints the wins and the median score of those wins.");
        crumb::bot::Request request;
        crumb::bot::DeclareOptions(parser, request);
        // Returns from main by itself on a bad option, and also after printing the help.
        CLI11_PARSE(parser, argc, argv);
        crumb::bot::Run(request);
    } catch (const std::exception& error) {
        std::cerr << "crumb-quest-bot: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
