#pragma once

#include <SDL_events.h>
#include <sys/types.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace crumb::bench {

/// A program in a process of its own, with an offscreen window and a silent sound device. What fails throws.
class ProbedProgram {
public:
    explicit ProbedProgram(std::vector<std::string> command);
    /// Closes its window, and waits until it has ended.
    ~ProbedProgram();
    ProbedProgram(const ProbedProgram&) = delete;
    ProbedProgram& operator=(const ProbedProgram&) = delete;

    void WaitForPictures(int count);
    void Click(glm::ivec2 pixel);
    void SetKey(SDL_Scancode key, bool down);

    double GetPeakMegabytes() const;

private:
    void Send(const SDL_Event& event) const;

    pid_t m_process = 0;
    int m_socket = -1;
};

}  // namespace crumb::bench
