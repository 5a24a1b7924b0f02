/*
 * Turns the command line into Options, or into an Answer when it only asks for help or the
 * version. The parser fills the options while it runs, calling the checks for window size and
 * language as it meets them. A mistake found by the parser or by those checks leaves as a
 * StartupError with a hint at --help.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

#include "engine/core/StartupError.h"
#include "foundation/BuildSettings.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

PixelSize ParseWindowSize(const std::string& text) {
    PixelSize size{};
    char separator = 0;
    std::istringstream stream(text);
    // Reading 960 from 540x960 runs into the end of the text, which sets eof; in 540x960px it
    // stops at the p, and the size is refused. So is 90x960, whose shorter side is below 100.
    if (!(stream >> size.x >> separator >> size.y) || separator != 'x' || !stream.eof() ||
        std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide) {
        throw CLI::ValidationError("--window", "expected a size such as 540x960, each side from " +
                                                   std::to_string(kShortestSide) + " to " +
                                                   std::to_string(kLongestSide));
    }
    return size;
}

std::string LanguageCodes() {
    return CLI::detail::join(ZoUtils::GetLanguageCodes(), ", ");
}

// Named as the locale names it, such as pt_BR. Left to the device, a language that the game does not speak is
// English; asked for by name, it is a mistake.
std::string ParseLanguage(const std::string& text) {
    const std::optional<std::string> code = ZoUtils::SpokenLanguageOf(text);
    if (!code) {
        // Thrown from within parse, this counts as a ParseError and is caught in ParseCommandLine.
        throw CLI::ValidationError("--language", "expected one of " + LanguageCodes());
    }
    return *code;
}

}  // namespace

std::variant<Options, Answer> ParseCommandLine(const std::string& program, int argc, const char* const* argv) {
    // The parser keeps references to this object, and an option that is not given leaves its
    // default untouched.
    Options options;
    CLI::App parser("Crumb Quest: drop pairs of food, and match three.", program);
    parser.set_version_flag("--version", "Crumb Quest " + std::string(config::kVersion), "Print the version and exit");
    parser
        .add_option_function<std::string>(
            "--window", [&](const std::string& text) { options.window = ParseWindowSize(text); },
            "The window's size in pixels")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Take the whole screen");
    parser
        .add_option_function<std::string>(
            "--language", [&](const std::string& text) { options.language = ParseLanguage(text); },
            LanguageCodes() + ", or a locale such as pt_BR: in place of the locale's")
        ->type_name("CODE");
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        std::ostringstream text;
        // Writes into the string instead of the console, which leaves the printing to the caller.
        parser.exit(request, text);
        return Answer{text.str()};
    } catch (const CLI::ParseError& error) {
        throw StartupError(std::string(error.what()) + " (see --help)");
    }
    return options;
}

}  // namespace crumb
