/*
 * Starts a program with the frame probe preloaded and one end of a socket pair as its standard
 * input. Through the other end this side counts finished pictures, one byte each, and sends SDL
 * events for the program to handle. Waiting for pictures is thus the only clock that paces the
 * input.
 */
#include "ProbedProgram.h"

#include <SDL_mouse.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include "Measuring.h"

namespace crumb::bench {
namespace {

// The pointers lead into the given strings, so these must outlive the call that uses them. The
// null at the end is what posix_spawn takes as the end of the list.
std::vector<char*> ToPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// Of two settings of one name, the first holds.
std::vector<std::string> ProbedEnvironment() {
    std::vector<std::string> settings{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "LD_PRELOAD=" CRUMB_FRAME_PROBE};
    for (char** setting = environ; *setting; ++setting) {
        settings.emplace_back(*setting);
    }
    return settings;
}

}  // namespace

ProbedProgram::ProbedProgram(std::vector<std::string> command) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the child, while the copy that dup2 puts on its
    // standard input stays open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("cannot open a socket");
    }
    m_socket = ends[0];

    std::vector<std::string> environment = ProbedEnvironment();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&m_process, command.front().c_str(), &actions, nullptr, ToPointers(command).data(),
                                  ToPointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // If this side kept the child's end open, a read would wait forever after the program had
    // ended instead of returning 0.
    close(ends[1]);
    if (error != 0) {
        // The destructor does not run for an object whose constructor throws.
        close(m_socket);
        throw std::runtime_error("cannot start " + command.front());
    }
}

ProbedProgram::~ProbedProgram() {
    // SDL turns SIGTERM into a quit event, so the program can leave its loop in the ordinary way.
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
    close(m_socket);
}

// Marks wait in the socket until they are read, so pictures shown since the last call count
// towards this one.
void ProbedProgram::WaitForPictures(int count) {
    for (int picture = 0; picture < count; ++picture) {
        if (char mark = 0; read(m_socket, &mark, 1) != 1) {
            throw std::runtime_error("the program has ended");
        }
    }
}

// The probe takes at most one event after each picture, so press and release reach the program at
// different pictures.
void ProbedProgram::Click(glm::ivec2 pixel) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        Send({.button{.type = type, .button = SDL_BUTTON_LEFT, .x = pixel.x, .y = pixel.y}});
    }
}

void ProbedProgram::SetKey(SDL_Scancode key, bool down) {
    Send({.key{.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym{.scancode = key}}});
}

void ProbedProgram::Send(const SDL_Event& event) const {
    // Without MSG_NOSIGNAL, writing to a program that has ended would raise SIGPIPE and end the
    // benchmark too.
    if (send(m_socket, &event, sizeof event, MSG_NOSIGNAL) != sizeof event) {
        throw std::runtime_error("the program has ended");
    }
}

double ProbedProgram::GetPeakMegabytes() const {
    return ReadMegabytes(m_process, "VmHWM:");
}

}  // namespace crumb::bench
