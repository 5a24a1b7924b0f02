/*
 * Takes the game from its command line to an exit status, and tells the player what went wrong
 * both on standard error and in a message box. RunProgram parses the arguments, then either prints
 * the answer or builds the host and runs it; a StartupError from any of these steps ends in one
 * place, as a failure status. Boxes go through a callback whose returned text, when there is some,
 * is itself reported on standard error.
 */
#include "host/desktop/Program.h"

#include <SDL_hints.h>
#include <SDL_messagebox.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "engine/core/StartupError.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Places.h"

namespace crumb {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string AsSentence(std::string text) {
    if (!text.empty()) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char first.
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    return text;
}

}  // namespace

std::uint32_t BoxIcon(BoxKind kind) {
    return kind == BoxKind::Refusal ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
}

std::string ShowMessageBox(BoxKind kind, const std::string& title, const std::string& text) {
    // The display is checked first, so SDL is not asked for a box without one; that case returns
    // the same empty text as success.
    if (!CanShowBoxes() || SDL_ShowSimpleMessageBox(BoxIcon(kind), title.c_str(), text.c_str(), nullptr) == 0) {
        return "";
    }
    const std::string reason = SDL_GetError();
    // Callers take an empty result to mean that nothing failed, so a failure has to carry some
    // text.
    return reason.empty() ? "SDL gives no reason" : reason;
}

bool CanShowBoxes() {
    // A box that nobody can see would keep the program from ending.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint is null when no driver was asked for, so it is tested before it is looked at.
    return (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) && !(driver && IsWindowlessDriver(driver));
}

int RunProgram(const BuildSettings& build, int argc, const char* const* argv, GameApp::SceneFactory firstScene,
               const ShowBox& showBox) {
    const std::string program = ProgramName(build);
    // A player who sees neither the box nor standard error would not know what went wrong.
    const auto show = [&](BoxKind kind, const std::string& line) {
        if (const std::string trouble = showBox(kind, "Crumb Quest", AsSentence(line)); !trouble.empty()) {
            std::cerr << program << ": cannot show this in a message box (" << trouble << ")\n";
        }
    };
    try {
        const auto request = ParseCommandLine(program, argc, argv);
        if (const auto* answer = std::get_if<Answer>(&request)) {
            std::cout << answer->text;
        } else {
            DesktopHost host(build, std::get<Options>(request), FindAssetFolder(), std::move(firstScene));
            // The host has written each on standard error already.
            for (const std::string& warning : host.GetStartWarnings()) {
                show(BoxKind::Warning, warning);
            }
            host.Run();
        }
    } catch (const StartupError& error) {
        // Standard error gets the message as it was thrown; only the box gets the capital letter.
        std::cerr << program << ": " << error.what() << '\n';
        show(BoxKind::Refusal, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace crumb
