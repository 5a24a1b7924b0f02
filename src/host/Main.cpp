// Both programs: CMake compiles this once for each value of CRUMB_COMPUTER.

#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "engine/core/StartupError.h"
#include "front/MainMenu.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Places.h"

int main(int argc, char** argv) {
    using namespace crumb;

    // Left to itself, the C library would keep the memory of every background that has been decoded.
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);

    constexpr BuildSettings kBuild{.computer = CRUMB_COMPUTER, .debug = CRUMB_DEBUG};
    int status = EXIT_SUCCESS;
    try {
        const auto request = ParseCommandLine(ProgramName(kBuild), argc, argv);
        if (const auto* answer = std::get_if<Answer>(&request)) {
            std::cout << answer->text;
        } else {
            DesktopHost(kBuild, std::get<Options>(request), FindAssetFolder(), MainMenu::CreateScene).Run();
        }
    } catch (const StartupError& error) {
        std::cerr << ProgramName(kBuild) << ": " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}
