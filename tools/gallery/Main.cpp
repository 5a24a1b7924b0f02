// Saves a picture of every screen and state of the game, drawn by the real renderer.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "foundation/ZoUtils.h"
#include "gallery/Tour.h"
#include "host/render/GlGraphics.h"
#include "support/Screenshot.h"

namespace {

/// The pictures are numbered, so that they sort in the order of the tour.
std::string FileName(int number, const std::string& stop) {
    // Number 7 at the stop `map` gives `007-map.png`. From 1000 on the names grow a digit, and no
    // longer sort by number.
    std::ostringstream name;
    name << std::setfill('0') << std::setw(3) << number << '-' << stop << ".png";
    return name.str();
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace crumb;

    TourOptions options{.makeGraphics = GlGraphics::CreateOffscreen};
    std::filesystem::path folder;
    std::vector<int> window;
    // Holds all the chapters unless --only replaces them, and is also the list that --only is
    // checked against.
    std::vector<std::string> chapters = Tour::ChapterNames();

    CLI::App parser("Saves a picture of every screen of Crumb Quest.");
    parser.add_option("--out", folder, "The folder for the pictures")->type_name("DIR")->required();
    // `1280x720` is split at the x into two numbers, so `window` ends up either empty or with
    // exactly two elements.
    parser.add_option("--window", window, "The window's size in pixels")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(100, 8192));
    // The languages, and the names for them, that the game's own option takes.
    parser.add_option("--language", options.language, "A language, such as de or pt_BR")
        ->type_name("CODE")
        ->transform(CLI::Validator(
            [](std::string& text) {
                // Rewrites the text in place, so that a language's name reaches `options.language`
                // as its code. An empty return accepts the value; any other is the error shown.
                const std::optional<std::string> code = ZoUtils::SpokenLanguageOf(text);
                text = code.value_or(text);
                return code ? "" : "expected one of " + CLI::detail::join(ZoUtils::GetLanguageCodes(), ", ");
            },
            ""));
    parser.add_flag("--computer", options.computer, "The variant for keyboard and controllers");
    parser.add_option("--only", chapters, "Some chapters of the tour")->delimiter(',')->check(CLI::IsMember(chapters));
    CLI11_PARSE(parser, argc, argv);

    // A size given by hand wins over the one that --computer brings along.
    if (!window.empty()) {
        options.window = Vec2(window[0], window[1]);
    } else if (options.computer) {
        options.window = OnComputer().window;
    }

    int saved = 0;
    // Counts before naming, so the first picture is 001. The count runs on through the chapters:
    // after 12 pictures in one, the next starts at 013.
    Tour tour(options, [&](const std::string& stop, Harness&) { SaveScreenshot(folder / FileName(++saved, stop)); });
    int status = EXIT_SUCCESS;
    for (const std::string& chapter : chapters) {
        // An error ends only its own chapter. The others are still walked, and the exit status
        // tells of the failure.
        try {
            tour.Walk(chapter);
        } catch (const std::exception& error) {
            std::cerr << chapter << ": " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
    }
    std::cout << saved << " pictures in " << folder.string() << '\n';
    return status;
} catch (const std::exception& error) {
    std::cerr << "crumb-quest-gallery: " << error.what() << '\n';
    return EXIT_FAILURE;
}
