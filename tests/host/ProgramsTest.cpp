#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/StoreKeys.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kProgram = CRUMB_BUILD_DIR "/crumb-quest";
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen ";
/// Where xfonts-base puts the fonts that SDL draws its message box in. The display servers of the tests that look for a
/// box have only these, so that fonts that came with something else cannot hide their absence.
const std::string kBoxFonts = "-fp /usr/share/fonts/X11/misc,built-ins";
/// What the display tests' scripts wait with. Each wait has a limit, and says what it waited for in vain, so that a
/// game that never shows a window fails with a reason instead of hanging.
const std::string kWaits = R"(
    # within SECONDS WHAT COMMAND...: runs the command until it succeeds, or fails when the time is up.
    within() {
        seconds=$1
        what=$2
        shift 2
        tries=$((seconds * 10))
        until "$@"; do
            tries=$((tries - 1))
            if [ $tries -le 0 ]; then
                echo "waited $seconds s in vain for $what" >&2
                return 1
            fi
            sleep 0.1
        done
    }
    # The game's window, visible, in $window.
    shown() { window=$(xdotool search --onlyvisible --name 'Crumb Quest' | head -1); [ -n "$window" ]; }
    # The box, which has the game's title and, unlike the game's window, no class, in $box once it can take keys.
    boxed() {
        box=$(xwininfo -root -tree | awk '/"Crumb Quest": \(\)/ { print $1 }' | head -1)
        [ -n "$box" ] && xwininfo -id "$box" 2>/dev/null | grep -q IsViewable
    }
    running() { kill -0 "$1" 2>/dev/null; }
    # launched GAME OUTPUT: the game has written its launch to its output, or has ended.
    launched() { grep -qs Enum "$2" || ! running "$1"; }
)";

/// The real programs, started with nothing in their environment but a home of their own.
class LongPrograms : public GameTest {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    };

    Outcome Run(const std::string& settings, const std::string& program, const std::string& options = "",
                int seconds = kSecondsToRun) {
        return RunInShell(CommandFor(settings, program, options, seconds));
    }

    /// Sends SIGTERM once the program has logged its launch.
    Outcome RunAndEnd(const std::string& settings, const std::string& program, const std::string& options = "") {
        return RunInShell(CommandFor(settings, program, options) + " & until grep -qs Enum output || ! kill -0 $!; " +
                          "do sleep 0.1; done; sleep 0.5; kill $!; wait $!");
    }

    static void ExpectRefusal(const Outcome& outcome, const std::string& reason) {
        EXPECT_EQ(outcome.status, EXIT_FAILURE);
        EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(reason)));
    }

    /// Runs the command with a display server of its own, whose options are `server`.
    Outcome RunOnDisplay(const std::string& server, const std::string& command) {
        // Xvfb takes the first free server number itself and names it only once it takes clients, so servers started
        // at the same moment never share one, and nothing talks to a server that is not up yet. Left to itself, it
        // would start afresh whenever its last client leaves, and turn away one that comes just then: the box, say,
        // right after the game has closed its window.
        std::ofstream(TemporaryPath("display.sh")) << R"(
            options=$1
            shift
            rm -f ready
            mkfifo ready
            Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 $options 3>ready 2>server-errors &
            server=$!
            read -r number <ready || { cat server-errors >&2; exit 2; }
            DISPLAY=:$number "$@"
            status=$?
            kill $server
            wait $server
            exit $status)";
        // Long enough for the waits of the script that it runs, which each have their own limit.
        constexpr int kSecondsOnDisplay = 180;
        return Run("PATH=\"$PATH\"", "sh", "display.sh '" + server + "' " + command, kSecondsOnDisplay);
    }

    struct Refusal {
        std::vector<std::string> seen;  ///< what the player saw and did
        std::vector<std::string> told;  ///< standard error
    };

    /// Starts the program on a display of its own, and closes the box that it shows, if any, with Enter.
    Refusal Refuse(const std::string& server, const std::string& program, const std::string& options) {
        // The box has the game's title and, unlike the game's window, no class. Keys sent before it is viewable would
        // go nowhere.
        std::ofstream(TemporaryPath("refuse.sh")) << kWaits << R"(
            # A program that starts after all, without a box, is ended rather than waited for.
            timeout -s KILL 60 "$@" >/dev/null 2>told &
            game=$!
            boxedOrEnded() { boxed || ! running $game; }
            within 70 "a box or the end of the program" boxedOrEnded
            if boxed; then
                echo "a box"
                xdotool windowfocus "$box" key Return
            fi
            wait $game
            echo "ended with $?")";
        const Outcome outcome = RunOnDisplay(server, "sh refuse.sh '" + program + "' " + options);
        EXPECT_THAT(outcome.errors, testing::IsEmpty());
        return {outcome.output, ReadLines("told")};
    }

    std::vector<std::string> ReadLines(const std::string& name) {
        std::ifstream file(TemporaryPath(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    static constexpr int kSecondsToRun = 60;

    std::string CommandFor(const std::string& settings, const std::string& program, const std::string& options,
                           int seconds = kSecondsToRun) {
        return R"(env -i HOME="$PWD" XDG_RUNTIME_DIR="$PWD" SDL_AUDIODRIVER=dummy )" + settings +
               " timeout --foreground -s KILL " + std::to_string(seconds) + " '" + program + "' " + options +
               " >output 2>errors";
    }

    Outcome RunInShell(const std::string& command) {
        const int result = std::system(("cd '" + TemporaryPath("") + "'; rm -f output; " + command).c_str());
        return {WEXITSTATUS(result), ReadLines("output"), ReadLines("errors")};
    }
};

TEST_F(LongPrograms, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "Crumb Quest 1."}}) {
        const Outcome outcome = Run("", kProgram, option);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, testing::Contains(HasSubstr(answer)));
    }
}

TEST_F(LongPrograms, WhatKeepsTheGameFromStartingIsOneLine) {
    for (const std::string option : {"--nonsense", "--window 540", "--window 0x0", "--window 540x960x2",
                                     "--window 99999999999x960", "--language german", "--data-dir"}) {
        ExpectRefusal(Run(kOffscreen, kProgram, option), option.substr(0, option.find(' ')));
    }
    ExpectRefusal(Run("", kProgram), "no display");
    ExpectRefusal(Run("SDL_VIDEODRIVER=dummy", kProgram), "OpenGL");

    fs::copy_file(kProgram, TemporaryPath("alone"));
    ExpectRefusal(Run(kOffscreen, TemporaryPath("alone")), "assets");

    Start({.storePath = TemporaryPath("data/crumb-quest.db")});
    ExpectRefusal(Run(kOffscreen, kProgram, "--data-dir data"), "another copy");
}

TEST_F(LongPrograms, OnADisplayARefusalShowsInABoxUntilThePlayerClosesIt) {
    const auto refuse = [&](const std::string& server, const std::string& program, const std::string& options) {
        const Refusal refusal = Refuse(kBoxFonts + " " + server, program, options);
        EXPECT_THAT(refusal.seen, ElementsAre("a box", "ended with 1")) << options;
        return refusal.told;
    };
    EXPECT_THAT(refuse("", kProgram, "--nonsense"), ElementsAre(HasSubstr("--nonsense")));
    fs::copy_file(kProgram, TemporaryPath("alone"));
    EXPECT_THAT(refuse("", TemporaryPath("alone"), ""), ElementsAre(HasSubstr("assets")));
    EXPECT_THAT(refuse("-extension GLX", kProgram, "--data-dir other"), ElementsAre(HasSubstr("OpenGL ES")));
    Start({.storePath = TemporaryPath("data/crumb-quest.db")});
    EXPECT_THAT(refuse("", kProgram, "--data-dir data"), ElementsAre(HasSubstr("another copy")));
}

TEST_F(LongPrograms, WhereTheBoxCannotShowStandardErrorSaysSoAndNothingWaits) {
    // An X server without fonts of its own has only a cursor and "fixed", in which the box cannot be drawn.
    const Refusal refusal = Refuse("-fp built-ins", kProgram, "--nonsense");
    EXPECT_THAT(refusal.seen, ElementsAre("ended with 1"));
    EXPECT_THAT(refusal.told,
                ElementsAre(HasSubstr("--nonsense"), HasSubstr("crumb-quest: cannot show this in a message box (")));
}

// A game ended while its start's warning shows, say by closing its terminal, leaves the box on screen: SDL shows it
// from a process of its own. The next start on the same folder is not refused for it.
TEST_F(LongPrograms, ABoxLeftOnScreenByAnEndedGameKeepsNoLaterStartOut) {
    fs::create_directories(TemporaryPath("data"));
    std::ofstream(TemporaryPath("data/crumb-quest.db")) << std::string(5000, '?');
    std::ofstream(TemporaryPath("hang-up.sh")) << kWaits << R"(
        "$1" --window 360x640 --data-dir data >/dev/null 2>/dev/null &
        game=$!
        within 60 "the damaged game's box" boxed || exit 1
        echo "a box"
        kill -HUP $game
        wait $game 2>/dev/null
        echo "the game ended with $?"
        boxed && echo "its box stays"
        "$1" --window 360x640 --data-dir data >next-output 2>next-errors &
        game=$!
        within 60 "the next start" launched $game next-output
        kill $game
        wait $game
        echo "the next start ended with $?"
        xdotool windowfocus "$box" key Return)";
    const Outcome outcome = RunOnDisplay(kBoxFonts, "sh hang-up.sh '" + kProgram + "'");
    EXPECT_THAT(outcome.output,
                ElementsAre("a box", "the game ended with 129", "its box stays", "the next start ended with 0"));
    EXPECT_THAT(outcome.errors, testing::IsEmpty());
    EXPECT_THAT(ReadLines("next-errors"), testing::IsEmpty());
}

// Where not even the index of the saved game's journal can be made, the game reads what was saved, says that no more
// will be, and writes nothing.
TEST_F(LongPrograms, OnADiskThatIsFullAtTheStartTheSavedGameIsReadAndLeftAsItWas) {
    // A small disk of its own, which a player without the administrator's rights can mount in a namespace of their own.
    if (Run("", "unshare", "--map-root-user --mount sh -c 'mkdir -p probe && mount -t tmpfs none probe'").status != 0) {
        GTEST_SKIP() << "this system lets no one mount a disk of their own";
    }
    Start({.storePath = TemporaryPath("saved/crumb-quest.db")});
    Store().SetInt(keys::kCoins, 777);
    Game().Frames();
    Stop();
    std::ofstream(TemporaryPath("full.sh")) << kWaits << R"(
        mkdir full
        mount -t tmpfs -o size=1m none full || exit 1
        cp saved/crumb-quest.db full/
        dd if=/dev/zero of=full/filling bs=4k 2>/dev/null
        # Seen as the administrator in its namespace, the game would look for a cache in the administrator's home.
        XDG_CACHE_HOME="$PWD/cache" SDL_VIDEODRIVER=offscreen "$1" --window 360x640 --data-dir full \
            >game-output 2>game-errors &
        game=$!
        within 50 "the game's start" launched $game game-output
        sleep 0.5
        kill $game
        wait $game
        echo "the game ended with $?"
        ls full
        cmp -s full/crumb-quest.db saved/crumb-quest.db && echo "the saved game is as it was")";
    const Outcome outcome = Run("PATH=\"$PATH\"", "unshare", "--map-root-user --mount sh full.sh '" + kProgram + "'");
    EXPECT_THAT(outcome.output,
                ElementsAre("the game ended with 0", "crumb-quest.db", "filling", "the saved game is as it was"));
    EXPECT_THAT(ReadLines("game-errors"),
                ElementsAre("crumb-quest: cannot save progress to full/crumb-quest.db (disk I/O error); progress will "
                            "not be saved"));
}

TEST_F(LongPrograms, WithoutSoundItWarnsOnceAndPlaysUntilItIsTerminated) {
    const Outcome outcome = RunAndEnd(kOffscreen + "SDL_AUDIODRIVER=none", kProgram, "--window 360x640");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::Contains("Screen size: 360.000000 640.000000"));
    EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr("no sound device")));
    EXPECT_TRUE(fs::exists(TemporaryPath(".local/share/crumb-quest/crumb-quest.db")));
}

TEST_F(LongPrograms, RealKeysAndClicksLeadFromTheFirstStartIntoLevel1) {
    // Enter answers the consent question, Play and Start; the click is where the map has level 1. Either is harmless on
    // the other screens, so repeating both gets there however slow the machine is.
    std::ofstream(TemporaryPath("play.sh")) << kWaits << R"(
        "$1" --window 540x960 --data-dir data &
        game=$!
        within 60 "the game's window" shown || exit 1
        playing() {
            grep -aqs WasLastInGameScreen data/* || ! running $game ||
                { xdotool windowfocus "$window" key Return sleep 0.2 mousemove --window "$window" 479 759 click 1 \
                      sleep 0.2; false; }
        }
        within 100 "level 1" playing
        waited=$?
        kill $game
        wait $game
        exit $waited)";
    const Outcome outcome = RunOnDisplay("", "sh play.sh '" + kProgram + "'");
    EXPECT_EQ(outcome.status, 0);

    Start({.storePath = TemporaryPath("data/crumb-quest.db")});
    EXPECT_TRUE(Store().GetBool(keys::kGdprAcknowledged));
    EXPECT_EQ(Store().GetInt(keys::kLastLevelSelected), 1);
    EXPECT_TRUE(Store().GetBool(keys::kWasLastInGameScreen));
}

TEST_F(LongPrograms, FullScreenTheWindowTakesTheScreenWhateverSizeTheGameIsLaidOutFor) {
    // Without a window manager a window keeps the size that it was made with, whatever SDL takes it for.
    std::ofstream(TemporaryPath("measure.sh")) << kWaits << R"(
        "$1" --fullscreen --window 540x960 --data-dir data >/dev/null 2>&1 &
        within 60 "the game's window" shown &&
            xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print "a window of " w "x" h }'
        kill $!
        wait $!)";
    const Outcome outcome = RunOnDisplay("", "sh measure.sh '" + kProgram + "'");
    EXPECT_THAT(outcome.output, ElementsAre("a window of 1280x1024"));
}

TEST_F(LongPrograms, AnInstalledGameRunsFromItsPrefix) {
    ASSERT_EQ(Run("", CRUMB_CMAKE, "--install '" CRUMB_BUILD_DIR "' --prefix prefix").status, 0);
    EXPECT_TRUE(fs::exists(TemporaryPath("prefix/share/applications/crumb-quest.desktop")));
    EXPECT_TRUE(fs::exists(TemporaryPath("prefix/share/icons/hicolor/256x256/apps/crumb-quest.png")));

    const Outcome outcome = RunAndEnd(kOffscreen + "XDG_DATA_HOME=\"$PWD/data\"", "prefix/bin/crumb-quest-computer");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, testing::IsEmpty());
    EXPECT_TRUE(fs::exists(TemporaryPath("data/crumb-quest/crumb-quest-computer.db")));
}

/// The sanitizers' builds take the release build's assets, and the game finds them from its own folder all the same.
/// What the graphics driver keeps at exit is not the game's to free.
using Programs = LongPrograms;

TEST_F(Programs, TheGameStartsFromItsBuildsFolder) {
    const Outcome outcome = RunAndEnd(kOffscreen + "ASAN_OPTIONS=detect_leaks=0", kProgram, "--window 360x640");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::Contains("Screen size: 360.000000 640.000000"));
    EXPECT_THAT(outcome.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace crumb
