/*
 * Checks the game's own leaderboards and achievements by calling GameSharing and reading the panel
 * that it puts on screen. Each test first launches a game with these services on, then finds
 * labels and pictures, or taps and presses keys, through Game(). Rows are recognised by position:
 * two things at the same height belong together.
 */
#include <set>

#include "foundation/GameSharing.h"
#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

class GameServices : public GameTest {
protected:
    void Launch(HarnessOptions options = {}) {
        options.gameServices = true;
        Start(std::move(options));
    }
};

TEST_F(GameServices, KeepsTheBestScoreAndTheAchievementsAcrossARestart) {
    Launch({.storePath = TemporaryPath("store.db")});
    GameSharing::SubmitScore(4200, 20);
    GameSharing::SubmitScore(1300, 20);
    GameSharing::UnlockAchivement(AchievementArcade9000);
    // The store's file outlives the restart, so what shows afterwards was read back from it.
    Game().Restart();

    GameSharing::ShowLeaderboards(20);
    Screenshot("leaderboards");
    ASSERT_TRUE(Game().FindText("4200"));
    EXPECT_EQ(Game().FindText("4200")->Y(), Game().FindText("Level 20")->Y());
    EXPECT_FALSE(Game().FindText("1300"));

    GameSharing::ShowAchievementsUI();
    Screenshot("achievements");
    std::vector<Node*> trophies = Game().FindPictures("AchivementsButton.png");
    // Dimmed trophies are left out, so that only the unlocked achievement's remains.
    std::erase_if(trophies, [](const Node* trophy) { return trophy->GetOpacity() < 255; });
    ASSERT_EQ(trophies.size(), 1U);
    EXPECT_EQ(trophies[0]->Y(), Game().FindText("Score 9,000 in Arcade")->Y());
}

TEST_F(GameServices, TurningThePagesShowsEveryBoard) {
    Launch();
    GameSharing::ShowLeaderboards(kAllLeaderboards);
    std::set<std::string> seen;
    // Labels are collected before each tap, so the page that the eleventh tap leads to is checked
    // only by the expectations after the loop.
    for (int page = 0; page < 11; ++page) {
        for (const Label* label : Game().AllOnScreen<Label>()) {
            seen.insert(label->GetText());
        }
        Game().TapPicture("arrow.png");
    }
    for (int level = 1; level <= kLastLeaderboard; ++level) {
        EXPECT_TRUE(seen.contains("Level " + std::to_string(level))) << level;
    }
    EXPECT_TRUE(Game().FindText("Arcade"));
    Game().Stroke(Key::Left);
    EXPECT_TRUE(Game().FindText("Level 60"));
}

TEST_F(GameServices, ThePanelClosesByTouchKeyAndControllerWithoutTheScreenBehindHearingIt) {
    Launch({.window{1280, 720}, .language = "de", .build{.computer = true}});
    int heardBehind = 0;
    Stage().GetRunningScene()->ListenToKeys({.released = [&](Key) { ++heardBehind; }});
    const std::vector<std::function<void()>> ways{[&] { Game().TapPicture("XButtonNormal.png"); },
                                                  [&] { Game().Stroke(Key::Back); }, [&] { Game().Stroke(Key::Enter); },
                                                  [&] { Game().PadButton(1, commands::kBack); }};
    for (const auto& close : ways) {
        GameSharing::ShowAchievementsUI();
        // Stands for letting go of the button that opened the panel, which must not close it
        // again.
        Game().Pad(1, commands::kButtonReleased, commands::kRotate);
        ASSERT_TRUE(Stage().GetModal()) << "closed by the end of the press that opened it";
        Screenshot("achievements-computer");
        close();
        EXPECT_FALSE(Stage().GetModal());
    }
    EXPECT_EQ(heardBehind, 0);
}

TEST_F(GameServices, TheWindowsShapeDecidesBetweenPhoneAndTablet) {
    // Width over height decides, not size: 180x300 is 0.6 and a phone, 1600x2560 is 0.625 and a
    // tablet, while 1440x3200 is a phone despite having more pixels than 600x800.
    const std::vector<std::pair<Vec2, bool>> windows{
        {{540, 960}, false}, {{1440, 3200}, false}, {{180, 300}, false}, {{600, 800}, true}, {{1600, 2560}, true}};
    for (const auto& [window, isTablet] : windows) {
        Launch({.window = window});
        EXPECT_EQ(ZoUtils::IsTablet(), isTablet) << window.x << "x" << window.y;
    }
}

}  // namespace
}  // namespace crumb
