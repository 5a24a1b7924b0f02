/*
 * Runs the whole program inside the test process with chosen arguments, SDL drivers and
 * environment, then checks its exit status, its standard error and the message boxes it asks for.
 * Run hands the program a callback that records each box in boxes, and a first scene that quits
 * after one step, so a start that succeeds also comes to an end. The records pile up over several
 * runs, so a loop has to clear them before each one. Environment changes go through
 * SetEnvironment, which remembers the earlier values for TearDown to put back.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/core/SettingsFile.h"
#include "host/desktop/Program.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A first screen that plays one step, and then quits: a game that starts after all ends rather than waits.
class OneStep : public Scene {
public:
    // The default callback does nothing rather than being empty, because calling an empty
    // std::function throws.
    explicit OneStep(std::function<void()> onStep = [] {}) : m_onStep(std::move(onStep)) { Schedule(&OneStep::Step); }

private:
    // The callback goes first, so what it looks at is read while the engine is still running and
    // before any quitting has begun.
    void Step(float /*dt*/) {
        m_onStep();
        Engine::Get().Quit();
    }

    std::function<void()> m_onStep;
};

std::shared_ptr<Scene> OneStepOnly() {
    return std::make_shared<OneStep>();
}

/// The game as its program runs it, with the boxes it would show written down instead.
class Refusals : public GameTest {
protected:
    // Hints and environment variables belong to the process, not to the fixture, so whatever is
    // left here would reach the tests that run afterwards.
    void TearDown() override {
        SDL_ResetHints();
        for (const auto& [variable, value] : m_environment) {
            // No value means that the variable was not set before, which differs from being set to
            // an empty string, so it is removed again.
            value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
        }
        GameTest::TearDown();
    }

    /// The exit status, with what it wrote on standard error.
    std::pair<int, std::string> Run(const std::string& videoDriver, std::vector<std::string> arguments,
                                    GameApp::SceneFactory firstScene = OneStepOnly) {
        // Override priority makes the hint win over an SDL_VIDEODRIVER variable that the machine
        // running the tests may have set.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver.c_str(), SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The program name takes the place of argv[0], so the options start at index 1 as in a
        // real start. The list is a copy, and the caller's stays as it was.
        arguments.insert(arguments.begin(), "crumb-quest");
        std::vector<const char*> argv;
        // These pointers lead into the strings of arguments, which must neither change nor move
        // until RunProgram has returned.
        std::ranges::transform(arguments, std::back_inserter(argv), &std::string::c_str);
        // Only one capture can be open at a time; GetCapturedStderr below closes this one, after
        // the program has finished writing.
        testing::internal::CaptureStderr();
        const int status = RunProgram({}, static_cast<int>(argv.size()), argv.data(), std::move(firstScene),
                                      [this](BoxKind kind, const std::string& title, const std::string& text) {
                                          boxes.emplace_back(kind, title, text);
                                          return std::string();
                                      });
        return {status, testing::internal::GetCapturedStderr()};
    }

    void SetEnvironment(const std::string& variable, const char* value) {
        // Only the first change is remembered. The locale test sets LANG ten times, and TearDown
        // must restore what stood there before the first of them.
        if (!m_environment.contains(variable)) {
            const char* before = std::getenv(variable.c_str());
            // The text is copied at once, since a later setenv or unsetenv may invalidate the
            // pointer that getenv gave.
            m_environment[variable] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        value ? setenv(variable.c_str(), value, 1) : unsetenv(variable.c_str());
    }

    // In the order in which the program asked for them, over all calls of Run since the last
    // clear.
    std::vector<std::tuple<BoxKind, std::string, std::string>> boxes;

private:
    std::map<std::string, std::optional<std::string>> m_environment;
};

TEST_F(Refusals, EachIsOneLineOnStandardErrorAndTheSameInABox) {
    const std::string store = TemporaryPath("data/crumb-quest.db");
    // Stays open for the whole loop, so that the row which names the same data folder finds its
    // store in use.
    const SettingsFile otherCopy(store);
    struct Refusal {
        std::string videoDriver;
        std::vector<std::string> arguments;
        std::string line;  ///< the start of it: what SDL says of OpenGL differs
        std::string box;
    };
    // The dummy video driver offers no OpenGL, so its row gets as far as graphics and fails there,
    // while the offscreen rows are refused for their arguments or their store. Of the languages,
    // sv_SE.UTF-8 is formed like a proper locale and is still refused, because sv is not on the
    // list.
    for (const auto& [videoDriver, arguments, line, box] : std::to_array<Refusal>({
             {"offscreen",
              {"--nonsense"},
              "crumb-quest: The following argument was not expected: --nonsense (see --help)",
              "The following argument was not expected: --nonsense (see --help)"},
             {"offscreen",
              {"--window", "0x0"},
              "crumb-quest: --window: expected a size such as 540x960, each side from 100 to 8192 (see --help)",
              "--window: expected a size such as 540x960, each side from 100 to 8192 (see --help)"},
             {"offscreen",
              {"--language", "xx"},
              "crumb-quest: --language: expected one of de, en, es, fr, it, ja, ko, no, pt, ru, zh (see --help)",
              "--language: expected one of de, en, es, fr, it, ja, ko, no, pt, ru, zh (see --help)"},
             {"offscreen",
              {"--language", "german"},
              "crumb-quest: --language: expected one of de, en, es, fr, it, ja, ko, no, pt, ru, zh (see --help)",
              "--language: expected one of de, en, es, fr, it, ja, ko, no, pt, ru, zh (see --help)"},
             {"offscreen",
              {"--language", "sv_SE.UTF-8"},
              "crumb-quest: --language: expected one of de, en, es, fr, it, ja, ko, no, pt, ru, zh (see --help)",
              "--language: expected one of de, en, es, fr, it, ja, ko, no, pt, ru, zh (see --help)"},
             {"offscreen",
              {"--data-dir", TemporaryPath("data")},
              "crumb-quest: another copy of the game is using " + store,
              "Another copy of the game is using " + store},
             {"dummy",
              {"--data-dir", TemporaryPath("other")},
              "crumb-quest: OpenGL ES 2 is not available: ",
              "OpenGL ES 2 is not available: "},
         })) {
        boxes.clear();
        const auto [status, errors] = Run(videoDriver, arguments);
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_THAT(errors, testing::StartsWith(line));
        // The match above looks only at the start, so the count is what rules out a second line.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_THAT(boxes, ElementsAre(FieldsAre(BoxKind::Refusal, "Crumb Quest", testing::StartsWith(box)))) << line;
    }
}

TEST_F(Refusals, ALanguageIsAskedForAsTheLocaleNamesIt) {
    // These come before LANG when a language is looked up, so one left set would decide in its
    // place.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        SetEnvironment(variable, nullptr);
    }
    // Runs the program to its end and gives the language its first scene saw, or an empty string
    // if no scene ever took a step.
    const auto spoken = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--data-dir", TemporaryPath("data")});
        std::string language;
        const auto [status, errors] = Run("offscreen", arguments, [&] {
            // The reference to language stays valid because Run returns only after the program,
            // and with it the scene, is done.
            return std::make_shared<OneStep>([&] { language = ThisDevice().GetLanguageCode(); });
        });
        EXPECT_EQ(status, EXIT_SUCCESS) << errors;
        return language;
    };
    for (const auto& [locale, code] : std::to_array<std::pair<const char*, const char*>>({
             {"pt_BR", "pt"},
             {"pt-BR", "pt"},
             {"de_DE", "de"},
             {"de_DE.UTF-8", "de"},
             {"DE", "de"},
         })) {
        // The option speaks over the locale, and reads a name as the locale reads it.
        SetEnvironment("LANG", "ru_RU.UTF-8");
        // No row expects ru, so a matching code can only have come from the option and not from
        // LANG.
        EXPECT_EQ(spoken({"--language", locale}), code) << "--language " << locale;
        SetEnvironment("LANG", locale);
        EXPECT_EQ(spoken({}), code) << "LANG=" << locale;
    }
}

// A player started from the desktop sees neither standard error nor a reason for a first start, or for progress that
// does not last.
TEST_F(Refusals, WhatBecameOfTheSavedGameIsToldInABoxBeforePlayGoesOn) {
    std::ofstream(TemporaryPath("not a folder")) << "a file where the data folder should be";
    std::filesystem::create_directories(TemporaryPath("damaged"));
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the program opens it.
    std::ofstream(TemporaryPath("damaged/crumb-quest.db")) << std::string(5000, '?');
    struct Start {
        std::string folder;
        std::string warning;  ///< after its first letter, which the box writes as a capital
    };
    for (const auto& [folder, warning] : std::to_array<Start>({
             {"not a folder", "annot use " + TemporaryPath("not a folder/crumb-quest.db") +
                                  " (unable to open database file); progress will not be saved"},
             {"damaged", "he saved game was damaged; it is kept as " + TemporaryPath("damaged/crumb-quest.db.damaged") +
                             " and the game starts fresh"},
         })) {
        boxes.clear();
        std::vector<std::size_t> boxesBeforePlay;
        const auto [status, errors] = Run("offscreen", {"--data-dir", TemporaryPath(folder)}, [&] {
            // Notes how many boxes had been asked for when play took its step. A single entry of 1
            // shows both that the warning came first and that the game went on after it.
            return std::make_shared<OneStep>([&] { boxesBeforePlay.push_back(boxes.size()); });
        });
        EXPECT_EQ(status, EXIT_SUCCESS);
        // Matching the end leaves open the program's name and the first letter, which is small
        // here and a capital in the box.
        EXPECT_THAT(errors, testing::EndsWith(warning + "\n"));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_THAT(boxes, ElementsAre(FieldsAre(BoxKind::Warning, "Crumb Quest", testing::EndsWith(warning))));
        EXPECT_THAT(boxesBeforePlay, ElementsAre(1));
    }
    // Which SDL marks as such, where it draws icons.
    EXPECT_EQ(BoxIcon(BoxKind::Warning), SDL_MESSAGEBOX_WARNING);
    EXPECT_EQ(BoxIcon(BoxKind::Refusal), SDL_MESSAGEBOX_ERROR);
}

TEST_F(Refusals, ABoxShowsOnlyWhereADisplayIsAndAWindowWasWanted) {
    struct Place {
        const char* x11;
        const char* wayland;
        const char* videoDriver;
        bool showsBoxes;
    };
    // Either display variable is enough, and an empty one counts as not set. A driver without a
    // visible window, offscreen or dummy, rules boxes out even where there is a display.
    for (const auto& [x11, wayland, videoDriver, showsBoxes] : std::to_array<Place>({
             {":7", nullptr, nullptr, true},
             {nullptr, "wayland-0", nullptr, true},
             {":7", nullptr, "x11", true},
             {nullptr, nullptr, nullptr, false},
             {"", "", nullptr, false},
             {":7", nullptr, "offscreen", false},
             {":7", "wayland-0", "dummy", false},
         })) {
        SetEnvironment("DISPLAY", x11);
        SetEnvironment("WAYLAND_DISPLAY", wayland);
        SetEnvironment("SDL_VIDEODRIVER", videoDriver);
        EXPECT_EQ(CanShowBoxes(), showsBoxes) << (x11 ? x11 : "-") << " " << (videoDriver ? videoDriver : "-");
    }

    // Without a display the box is left out, and the refusal does not wait for anyone.
    SetEnvironment("DISPLAY", nullptr);
    // The last row left both displays and the dummy driver set. All three are cleared, so that it
    // is the lack of a display that decides.
    SetEnvironment("WAYLAND_DISPLAY", nullptr);
    SetEnvironment("SDL_VIDEODRIVER", nullptr);
    EXPECT_EQ(ShowMessageBox(BoxKind::Refusal, "Crumb Quest", "The assets are missing"), "");
}

}  // namespace
}  // namespace crumb
