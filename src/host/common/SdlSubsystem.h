#pragma once

#include <SDL.h>

namespace crumb {

/// Keeps a part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : m_flag(flag), m_running(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (m_running) {
            SDL_QuitSubSystem(m_flag);
        }
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return m_running; }

private:
    Uint32 m_flag;
    bool m_running;
};

}  // namespace crumb
