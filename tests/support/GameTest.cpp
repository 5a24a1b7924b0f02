/*
 * Keeps at most one running game per test and turns the errors it logged into a failed check when
 * that run ends. Start and TearDown both go through Stop, so a run is checked before its harness
 * goes. The test's files live in a folder that is made on the first request and deleted only after
 * the game has closed.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <utility>

#include "host/render/GlGraphics.h"
#include "support/Screenshot.h"

namespace crumb {
namespace {

const char* ScreenshotFolder() {
    return std::getenv("CRUMB_SHOTS");
}

}  // namespace

Harness& GameTest::Start(HarnessOptions options) {
    Stop();
    if (ScreenshotFolder() && !options.makeGraphics) {
        options.makeGraphics = GlGraphics::CreateOffscreen;
    }
    return m_game.emplace(std::move(options));
}

void GameTest::Screenshot(const std::string& name) {
    if (const char* folder = ScreenshotFolder()) {
        SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

void GameTest::Stop() {
    if (m_game) {
        // Reads through m_game, so it comes before the reset; EXPECT lets the reset happen even
        // when the check fails.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        m_game.reset();
    }
}

std::string GameTest::TemporaryPath(const std::string& name) {
    if (m_temporaryFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "crumb-quest-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so pattern is the real path from here on.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make " + pattern);
        }
        m_temporaryFolder = pattern;
    }
    return m_temporaryFolder / name;
}

std::filesystem::path GameTest::OwnAssets() {
    namespace fs = std::filesystem;
    const fs::path assets = TemporaryPath("assets");
    fs::create_directories(assets / "Res_Small");
    for (const auto& entry : fs::directory_iterator(fs::path(BuiltAssetFolder()) / "Res_Small")) {
        // Opening a link to write would change the built asset behind it, so a test has to remove
        // the link before it puts its own file there.
        fs::create_symlink(fs::canonical(entry.path()), assets / "Res_Small" / entry.path().filename());
    }
    return assets;
}

std::vector<std::string> GameTest::TakeErrors() {
    return std::exchange(m_game->GetHost().device.errors, {});
}

void GameTest::TearDown() {
    Stop();
    if (!m_temporaryFolder.empty()) {
        std::filesystem::remove_all(m_temporaryFolder);
    }
}

}  // namespace crumb

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps tables in its own statics, which the leak check takes for lost once the driver has been unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
