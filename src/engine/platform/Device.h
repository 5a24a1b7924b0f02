#pragma once

#include <cstdint>
#include <string>

namespace crumb {

enum class LogLevel { Info, Error };

class Device {
public:
    virtual ~Device() = default;

    /// The two lower-case letters of ISO 639-1, such as "de".
    virtual std::string GetLanguageCode() const = 0;
    /// The wall clock, in seconds since the epoch. The game reads the time nowhere else.
    virtual std::int64_t Now() const = 0;
    virtual void OpenLink(const std::string& address) = 0;
    virtual void KeepScreenOn() = 0;
    virtual void Log(LogLevel level, const std::string& line) = 0;
};

}  // namespace crumb
