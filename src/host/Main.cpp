// Both programs: CMake compiles this once for each value of CRUMB_COMPUTER.

#include <SDL.h>
#include <malloc.h>

#include "front/MainMenu.h"
#include "host/desktop/Program.h"

int main(int argc, char** argv) {
    using namespace crumb;

    // Left to itself, the C library would keep the memory of every background that has been decoded.
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);

    constexpr BuildSettings kBuild{.computer = CRUMB_COMPUTER, .debug = CRUMB_DEBUG};
    const int status = RunProgram(kBuild, argc, argv, MainMenu::CreateScene);
    SDL_Quit();
    return status;
}
