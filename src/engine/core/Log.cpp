/*
 * Passes log lines to the current engine's device, so an engine must exist before either function
 * is called.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/Engine.h"

namespace crumb {

void LogInfo(const char* format, ...) {
    std::array<char, 512> line{};
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 511 characters and the closing null.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    ThisDevice().Log(LogLevel::Info, line.data());
}

void LogError(const std::string& line) {
    if (Engine::Get().IsNewError(line)) {
        ThisDevice().Log(LogLevel::Error, line);
    }
}

}  // namespace crumb
