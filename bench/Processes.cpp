// The program that ships, beside one that only opens a GL window.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "Measuring.h"
#include "ProbedProgram.h"
#include "Scorecard.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "support/Player.h"

namespace crumb::bench {
namespace {

constexpr double kMostBareStarts = 2;
constexpr double kMostExtraMegabytes = 60;
constexpr int kLevel = 10;

/// A saved game in a temporary folder, and the clicks that lead from its main menu into a level.
class SavedFolder {
public:
    // Plays through the menus once in this process, on the same store that the program will open,
    // to learn where its buttons are. The harness and its game are gone when the constructor
    // returns, before the program starts.
    SavedFolder() {
        // Replaces the X's in place, so from here on m_folder holds the real name.
        if (!mkdtemp(m_folder.data())) {
            throw std::runtime_error("cannot make " + m_folder);
        }
        HarnessOptions options = OnPhone(SavedGame{.levelsWon = kLevel - 1});
        options.storePath = StorePath();
        Harness game(options);
        Player player(game);
        const auto note = [&](const Node& button) {
            // Goes by way of fractions of the visible area, and turns y over, since it grows
            // upwards in the scene and downwards in the window. A button a quarter of the way up a
            // window 960 high is clicked at y = 720.
            const Vec2 fractions = (button.GetScreenBox().Center() - VisibleArea().origin) / VisibleArea().size;
            m_clicks.emplace_back(Vec2(fractions.x, 1 - fractions.y) * options.window);
        };
        player.GoToMenu();
        note(*game.FindText(TextOf("PlayButtonText")));
        player.GoToMap();
        note(*game.FindText(std::to_string(kLevel)));
        // The start button can be found only once the level's prompt is open.
        game.TapText(std::to_string(kLevel));
        note(*game.FindText(TextOf("MenuPromptStartText")));
    }
    ~SavedFolder() { std::filesystem::remove_all(m_folder); }
    SavedFolder(const SavedFolder&) = delete;
    SavedFolder& operator=(const SavedFolder&) = delete;

    std::vector<std::string> GetCommand() const {
        return {CRUMB_GAME, "--window", "540x960", "--language", "en", "--data-dir", m_folder};
    }
    const std::vector<glm::ivec2>& GetClicks() const { return m_clicks; }
    // Opens the store anew to see what the program wrote, so it is to be called after the program
    // has ended.
    bool WasLeftInLevel() const {
        HarnessOptions options{.storePath = StorePath()};
        const Harness game(options);
        return Store().GetBool(keys::kWasLastInGameScreen);
    }

private:
    std::string StorePath() const { return m_folder + "/crumb-quest.db"; }

    std::string m_folder = std::filesystem::temp_directory_path() / "crumb-quest-bench-XXXXXX";
    std::vector<glm::ivec2> m_clicks;
};

// The program is declared outside the timed part, so that ending it and waiting for that, in its
// destructor, is not counted.
double TimeFirstPicture(const std::vector<std::string>& command) {
    std::optional<ProbedProgram> program;
    return Milliseconds([&] { program.emplace(command).WaitForPictures(1); });
}

Findings MeasureStart(benchmark::State& state) {
    const SavedFolder saved;
    std::vector<double> times;
    std::vector<double> floorTimes;
    for ([[maybe_unused]] const auto start : state) {
        times.push_back(TimeFirstPicture(saved.GetCommand()));
        floorTimes.push_back(TimeFirstPicture({CRUMB_BARE_WINDOW}));
    }
    return {{.unit = "ms", .figure = Median(times), .floor = Median(floorTimes), .atMost = kMostBareStarts}};
}

// With three clicks and five key presses, the wait comes to 340 + 3 * 45 + 5 * 45 = 700 pictures.
double PeakInPlay(const SavedFolder& saved) {
    constexpr int kPicturesOfLogo = 340;
    constexpr int kPicturesPerScreen = 45;
    constexpr int kMoves = 4;
    ProbedProgram game(saved.GetCommand());
    game.WaitForPictures(kPicturesOfLogo);
    for (const glm::ivec2 click : saved.GetClicks()) {
        game.Click(click);
        game.WaitForPictures(kPicturesPerScreen);
    }
    // Enter cuts the intro short.
    for (int move = 0; move <= kMoves; ++move) {
        // Round 0 presses Enter; the four rounds after it are the moves, each holding S down for
        // 45 pictures.
        const SDL_Scancode key = move == 0 ? SDL_SCANCODE_RETURN : SDL_SCANCODE_S;
        game.SetKey(key, /*down=*/true);
        game.WaitForPictures(kPicturesPerScreen);
        game.SetKey(key, /*down=*/false);
    }
    // Has to be read while the program still runs, as its entry in /proc goes with it.
    return game.GetPeakMegabytes();
}

Findings MeasurePeakMemory(benchmark::State& state) {
    Finding finding{.unit = "MB", .goal = Finding::Goal::AboveFloor, .atMost = kMostExtraMegabytes};
    for ([[maybe_unused]] const auto run : state) {
        const SavedFolder saved;
        finding.figure = PeakInPlay(saved);
        // PeakInPlay has ended its program by now, so the store can be read. Without this check,
        // clicks that missed would pass off the memory of a menu as that of play.
        if (!saved.WasLeftInLevel()) {
            throw std::runtime_error("the clicks did not lead into a level");
        }
        ProbedProgram bare({CRUMB_BARE_WINDOW});
        bare.WaitForPictures(10);
        finding.floor = bare.GetPeakMegabytes();
    }
    return {finding};
}

}  // namespace

void AddProcessBenchmarks(Scorecard& scorecard) {
    // An odd number of starts gives the median a true middle: the sixth of eleven.
    scorecard.Add("StartToFirstPicture", /*iterations=*/11, MeasureStart);
    scorecard.Add("PeakMemoryInPlay", /*iterations=*/1, MeasurePeakMemory);
}

}  // namespace crumb::bench
