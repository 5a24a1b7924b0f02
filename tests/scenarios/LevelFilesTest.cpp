#include <fstream>
#include <sstream>

#include "support/PlayerTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Files as editors and accidents leave them, in place of the real ones.
class LevelFiles : public PlayerTest {
protected:
    void SetUp() override { m_assets = OwnAssets(); }

    std::string Read(int level) const {
        std::stringstream text;
        text << std::ifstream(Path(level), std::ios::binary).rdbuf();
        return text.str();
    }
    void Write(int level, const std::string& text) const {
        std::filesystem::remove(Path(level));
        std::ofstream(Path(level), std::ios::binary) << text;
    }
    void Open(SavedGame saved) {
        HarnessOptions options = OnPhone(saved);
        options.assetFolder = m_assets;
        Start(options);
        Me().GoToMap();
    }
    bool PromptShows() { return Me().Sees("MenuPromptStartLevelText"); }

private:
    std::filesystem::path Path(int level) const { return m_assets / "Res_Small" / ZoUtils::LevelFileName(level); }

    std::filesystem::path m_assets;
};

TEST_F(LevelFiles, OneSavedWithLineFeedsAlonePlaysAsItWas) {
    const std::string original = Read(4);
    std::string lineFeedsOnly;
    std::ranges::copy_if(original, std::back_inserter(lineFeedsOnly), [](char c) { return c != '\r'; });
    Write(4, lineFeedsOnly);
    ASSERT_NE(lineFeedsOnly, original);

    Open({.levelsWon = 3});
    Me().StartLevel(4);
    EXPECT_EQ(Player::Model().GetCurrentLevelid(), 4);
    EXPECT_EQ(ZoUtils::SplitLevelText(lineFeedsOnly), ZoUtils::SplitLevelText(original));
    EXPECT_GT(Player::Model().GetMovesLeft(), 0);
    EXPECT_GT(Player::Model().GetScoreObjective(), 0);
}

TEST_F(LevelFiles, OneThatDrawsNoBoardCannotBeStartedAndCostsNothing) {
    Write(2, "");
    Write(3, std::string(1 << 20, 'A'));
    Open({.levelsWon = 3, .coins = 40});
    for (const int level : {2, 3}) {
        Me().TapLevel(level);
        EXPECT_FALSE(PromptShows()) << level;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trayKeeperLvl2.txt"), HasSubstr("trayKeeperLvl3.txt")));
    EXPECT_EQ(Game().Count(events::kLevelSelected), 0);
    EXPECT_EQ(Store().GetInt(keys::kLives), 5);
    EXPECT_EQ(Store().GetInt(keys::kCoins), 40);

    Me().StartLevel(4, {.board = EasyBoard(), .waitOutIntro = false});
    EXPECT_EQ(Player::Model().GetCurrentLevelid(), 4) << "the map still works";

    Open({.levelsWon = 3, .lives = 0, .coins = 200});
    Me().TapLevel(2);
    EXPECT_FALSE(Me().Sees("RefillLivesText")) << "no lives are sold for it";
    TakeErrors();
}

TEST_F(LevelFiles, AnArcadeBoardThatDrawsNothingIsNotPlayed) {
    Write(0, "");
    Open({.levelsWon = 3});
    Me().StartArcade({.classic = true, .waitOutIntro = false});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trayKeeperLvl0.txt")));
    EXPECT_EQ(Game().Count(events::kAnalyticsArcadePressed), 0);
    EXPECT_EQ(Game().Count(events::kGameWon), 0);
}

}  // namespace
}  // namespace crumb
