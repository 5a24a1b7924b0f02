#pragma once

#include <optional>
#include <string>
#include <variant>

#include "host/render/Bitmap.h"

namespace crumb {

struct Options {
    std::optional<PixelSize> window{};
    bool fullscreen = false;
    std::string language{};    ///< empty for the locale's
    std::string dataFolder{};  ///< empty for the user's usual one
};

/// What --help or --version has to say, in place of starting the game.
struct Answer {
    std::string text;
};

/// Throws StartupError for a bad option.
std::variant<Options, Answer> ParseCommandLine(const std::string& program, int argc, const char* const* argv);

}  // namespace crumb
