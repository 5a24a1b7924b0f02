#pragma once

#include <string>

namespace crumb {

/// Writes one line, formatted as by printf.
[[gnu::format(printf, 1, 2)]] void LogInfo(const char* format, ...);

/// Reports something that is missing or broken. Each distinct line is written once in a run.
void LogError(const std::string& line);

}  // namespace crumb
