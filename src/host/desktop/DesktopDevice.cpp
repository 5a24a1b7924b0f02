/*
 * Gives the engine the desktop's language, clock, link opening, screen saver control and log. The
 * language is settled once, in the constructor, from the option or else the environment.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

/// SDL's own answer overlooks LC_ALL and LC_MESSAGES.
std::string LanguageOfLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            // The first variable that is set and not empty decides alone: if the game does not
            // speak its language the answer is English, even when a later variable names one it
            // does.
            return ZoUtils::SpokenLanguageOf(value).value_or("en");
        }
    }
    return "en";
}

}  // namespace

DesktopDevice::DesktopDevice(std::string program, const std::string& language)
    : m_program(std::move(program)), m_language(language.empty() ? LanguageOfLocale() : language) {}

std::int64_t DesktopDevice::Now() const {
    return std::time(nullptr);
}

void DesktopDevice::OpenLink(const std::string& address) {
    // SDL hands the address to xdg-open as one argument, with no shell in between.
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log(LogLevel::Error, "cannot open " + address + " (" + SDL_GetError() + ")");
    }
}

void DesktopDevice::KeepScreenOn() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::Log(LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) {
        // Joined first, since cerr flushes after each insertion and other output could land
        // between the pieces.
        std::cerr << m_program + ": " + line + "\n";
    } else {
        std::cout << line << '\n' << std::flush;
    }
}

}  // namespace crumb
