#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/Harness.h"
#include "support/Printing.h"

namespace crumb {

/// A test that runs the game. Anything that the run logs as missing or broken fails it.
class GameTest : public testing::Test {
protected:
    /// Launches, ending the previous run if there is one.
    Harness& Start(HarnessOptions options = {});
    Harness& Game() { return *m_game; }
    void Stop();

    /// With CRUMB_SHOTS=<folder> in the environment the game is really drawn, and this saves <folder>/<name>.png.
    static void Screenshot(const std::string& name);

    /// A path in a folder of this test's own, which is removed afterwards.
    std::string TemporaryPath(const std::string& name);
    /// A folder of this test's own that holds the built assets of the small class, for the test to replace or add files
    /// in. Pass it as HarnessOptions::assetFolder.
    std::filesystem::path OwnAssets();

    /// For a test that provokes errors: hands over those logged so far, which then do not fail it.
    std::vector<std::string> TakeErrors();

    void TearDown() override;

private:
    std::optional<Harness> m_game;
    std::filesystem::path m_temporaryFolder;
};

}  // namespace crumb
