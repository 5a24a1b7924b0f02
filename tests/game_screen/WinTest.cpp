/*
 * Checks what a win sets off: the finale, the panel, and the coins, scores and gifts it leaves
 * behind. Most tests win a real level with one match of three reds, worth 150 of the 200 points
 * that make 100%, and read the panel, the store and the recorded service calls. Some bring the win
 * together with something else, such as left-over power-ups, an open exit question or a waiting
 * lesson. The last two leave the screen out and call the recording functions directly.
 */
#include "GameScreenTest.h"
#include "foundation/GameSharing.h"
#include "game_screen/LevelRecords.h"

namespace crumb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using WinTest = GameScreenTest;

TEST_F(WinTest, AWinPaysRecordsAndContinuesToTheMap) {
    LaunchInto(4);
    Win();
    EXPECT_TRUE(Shows("75% done  ( 150 / 200 )"));
    EXPECT_TRUE(Shows("Best 75%   Score 150"));
    EXPECT_TRUE(Shows("+6 coins"));
    EXPECT_EQ(Store().GetInt(keys::LevelHighScore(4, false)), 150);
    EXPECT_THAT(ServiceCalls(), Contains("submitScore " + GameSharing::LeaderboardId(4) + " 150"));
    EXPECT_THAT(Music(), HasSubstr("WinFanFare"));
    // The fanfare plays once and gives way to the loop within these four seconds.
    Game().Seconds(4);
    EXPECT_THAT(Music(), HasSubstr("WinSongLoop"));

    Me().Press("LeaderboardsButtonText");
    // On the phone the button calls the service and the panel stays open, so continue can be
    // pressed next.
    EXPECT_EQ(ServiceCalls().back(), "showLeaderboard " + GameSharing::LeaderboardId(4));
    Me().Press("GameContinueText");
    EXPECT_TRUE(OnMap());
    EXPECT_EQ(inventory::Lives(), 5);
}

TEST_F(WinTest, TheVideoForCoinsIsOfferedOnTheFirstWinOnlyAndAWorseWinKeepsTheRecord) {
    LaunchInto(4);
    Award(100);
    Win();
    // 100 awarded and 150 from the match are 250 of 200 points, which would be 125%. The display
    // stops at 100.
    EXPECT_TRUE(Shows("100% done  ( 250 / 200 )"));
    Game().TapPicture("PlayVideoButton.png");
    WatchVideoToItsEnd();
    // Eight coins for a win at 100% and three for the video.
    EXPECT_EQ(inventory::Coins(), 8 + 3);
    EXPECT_FALSE(Sees("GameLoadingAdsText") || Game().FindPicture("PlayVideoButton.png"));

    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    Win();
    // The second win brings only 150 points, or 75%, so the panel keeps the best of the first one.
    EXPECT_TRUE(Shows("Best 100%   Score 250"));
    EXPECT_FALSE(Game().FindPicture("PlayVideoButton.png"));
}

TEST_F(WinTest, LeftOverPowerUpsGoOffBeforeThePanelOpens) {
    LaunchInto(4, {"XRREEEEsXSX"});
    MatchReds();
    WaitFor("GameWinText");
    // The win is announced while the power-ups are still to go off, and until then there is
    // neither a way on nor a way out.
    EXPECT_FALSE(Sees("GameContinueText") || Game().FindPicture("BackBttn.png"));

    WaitFor("GameContinueText");
    EXPECT_TRUE(Model().GetPowerupQuads().empty());
    // The reds alone would give 75%. The 100 shows that the points of the finale are counted
    // before the result is recorded, and that this happens once.
    EXPECT_THAT(Game().Payloads(events::kUpdatePercentageLevel), ElementsAre("100"));
}

TEST_F(WinTest, AWinThatIsAnnouncedTwiceCountsOnce) {
    // The chicken is the last block: it wins by emptying the board, and again when the board has come to rest.
    LaunchInto(4, {"XFEEEEEEEEX", "XREEEEEEEEX"}, {{"[friendly]", 1}});
    Me().Drop(ColorRed, ColorRed, 2);
    WaitFor("GameContinueText");
    // Leaves time for a late second announcement to do harm before the counts are read.
    Game().Seconds(2);
    // Makes sure that the win really was announced more than once. Without that the next check
    // would prove nothing.
    ASSERT_GT(Game().Count(events::kGameWon), 1);
    EXPECT_EQ(Game().Count(events::kUpdatePercentageLevel), 1);
}

TEST_F(WinTest, AWinBehindTheExitQuestionCostsNoLife) {
    LaunchInto(4, {"XR$EEEEEREX"}, {{"[destroy_red]", 0}, {"[clear]", 1}});
    // Turns the block in column 2 into a red colour power-up, so the two dropped reds complete a
    // line with it and set it off.
    Model().GetQuad(1, 2)->SetBlock(ColorRed, QuadTypeColorPowerUp);
    Me().Drop(ColorRed, ColorRed, 3);
    // The sound marks the moment when the power-up is at work and the win is on its way but not
    // yet declared. Only then is the exit question opened.
    Me().WaitUntil([this] { return Game().GetHost().audio.TimesPlayed("bubbleX.mp3") > 0; }, "the drink");
    Game().TapPicture("BackBttn.png");
    ASSERT_TRUE(Sees("GameExitTextPc"));

    WaitFor("GameContinueText");
    // The win replaces the question, and nobody has answered it. Counting it as giving up would
    // cost a life.
    EXPECT_FALSE(Sees("GameExitTextPc"));
    Me().Press("GameContinueText");
    EXPECT_EQ(inventory::Lives(), 5);
}

TEST_F(WinTest, AWinEndsALessonThatTheFinaleWouldSetOff) {
    LaunchInto(2, {"XRREEEEEEsX"}, {}, {.lessonsDone = false});
    Game().Seconds(1);
    Me().Press("GameNextText");
    Me().Drop(ColorBlue, ColorRed, 3);
    WaitFor("GameWinText");
    // Four in a line, which is what the lesson has been waiting for.
    for (int column = 5; column <= 8; ++column) {
        // Columns 5 to 8 of row 7 get yellow blocks by hand, after the win was announced and
        // before the panel opens.
        Model().GetQuad(7, column)->SetBlock(ColorYellow, QuadTypeNormal);
        // The model's total has to follow each block put in this way, with the check left off.
        Model().SetTotalQuads(1, /*check=*/false);
    }
    WaitFor("GameContinueText");
}

TEST_F(WinTest, OnlyTheFirstWinOfAMilestoneShowsAGift) {
    LaunchInto(17);
    Win();
    // Winning level 17 unlocks the second helper, whose icon the gift shows.
    EXPECT_TRUE(Sees("UnlockedItemText") && Game().FindPicture("HorizontalClearIcon.png"));

    Me().Press("GameRetryText");
    Me().WaitOutIntro();
    // Two of the four helpers are open now. The others wait for levels 27 and 36.
    EXPECT_EQ(Game().FindPictures("HelperDisabled.png").size(), 2u);
    Win();
    EXPECT_FALSE(Sees("UnlockedItemText"));
}

TEST_F(WinTest, EachMilestoneGrantsItsOwnGiftAndTheComputerOnlyStarters) {
    // The store keys are written out, so a change in how they are built shows up here. A gift of 0
    // means that the item is unlocked but none is put in stock.
    const struct {
        int level;
        std::string unlock, stock, icon;
        int gift;
    } milestones[] = {
        {8, "unlocks:helper1", "inventory:helper1", "DeathTouchIcon.png", 0},
        {17, "unlocks:helper2", "inventory:helper2", "HorizontalClearIcon.png", 1},
        {20, "unlocks:powerupStarter0", "inventory:powerup1", "iapPowerup_p1.png", 1},
        {27, "unlocks:helper3", "inventory:helper3", "VerticalClearIcon.png", 1},
        {30, "unlocks:powerupStarter1", "inventory:powerup2", "iapPowerup_p2.png", 1},
        {36, "unlocks:helper4", "inventory:helper4", "RandomizeGridIcon.png", 1},
        {42, "unlocks:powerupStarter2", "inventory:powerup3", "iapPowerup_p3.png", 1},
    };
    for (bool computer : {false, true}) {
        // Starts over for each build, so that nothing granted to the phone is still there for the
        // computer.
        Start({.build = {.computer = computer}});
        for (const auto& [level, unlock, stock, icon, gift] : milestones) {
            // Icons that start with "iap" are the starter power-ups. The helpers are left out on
            // the computer, where the call gives no icon and changes nothing.
            const bool applies = !computer || icon.starts_with("iap");
            EXPECT_EQ(GrantMilestone(level).value_or(""), applies ? icon : "") << level;
            // Asking a second time grants nothing. The stock checked below would also show a gift
            // that was paid twice.
            EXPECT_FALSE(GrantMilestone(level)) << level;
            EXPECT_EQ(Store().GetBool(unlock), applies) << level;
            EXPECT_EQ(Store().GetInt(stock), applies ? gift : 0) << level;
        }
    }
}

TEST_F(WinTest, ScoresReachTheLeaderboardsThatExistAndTheArcadesAchievements) {
    Start();
    // Level 61 has no leaderboard. Its 9000 points also show that the achievement is not for
    // levels.
    RecordScore(61, {}, 9000);
    RecordScore(0, {.arcade = true, .classic = true}, 8999);
    EXPECT_TRUE(ServiceCalls().empty());
    // Both scores are kept in the store although no service was called.
    EXPECT_EQ(Store().GetInt("levelHighScore61"), 9000);
    EXPECT_EQ(Store().GetInt("levelHighScore0classic"), 8999);

    RecordScore(0, {.arcade = true}, 9000);
    // The achievement comes first and the score second, and ElementsAre holds the calls to exactly
    // this order.
    EXPECT_THAT(ServiceCalls(), ElementsAre("unlockAchievement " + GameSharing::AchievementId(AchievementArcade9000),
                                            "submitScore " + GameSharing::LeaderboardId(0) + " 9000"));
}

}  // namespace
}  // namespace crumb
