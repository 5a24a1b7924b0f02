#pragma once

#include "engine/platform/Device.h"

namespace crumb {

class DesktopDevice : public Device {
public:
    /// An empty language means the locale's. Errors are logged under the program's name.
    DesktopDevice(std::string program, const std::string& language);

    std::string GetLanguageCode() const override { return m_language; }
    std::int64_t Now() const override;
    void OpenLink(const std::string& address) override;
    void KeepScreenOn() override;
    void Log(LogLevel level, const std::string& line) override;

private:
    std::string m_program;
    std::string m_language;
};

}  // namespace crumb
