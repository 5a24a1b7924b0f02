// Preloaded into a program, so that it can be measured as it ships. Its standard input is a socket, on which this
// writes a byte for each finished picture and reads the events to hand to the program.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    glFinish();
    send(STDIN_FILENO, "", 1, 0);
    if (SDL_Event event; recv(STDIN_FILENO, &event, sizeof event, MSG_DONTWAIT) == sizeof event) {
        SDL_PushEvent(&event);
    }
}
