/*
 * Covers the first seconds of a level and what stands on its screen: the intro with its goals, the
 * counters in the top bar, the background and the shake. Tests of the intro itself start the level
 * without waiting it out and then step through it by time. The others use LaunchInto, which
 * returns when the level can be played, and look for pictures and labels by file name or text.
 */
#include "GameScreenTest.h"

namespace crumb {
namespace {

using LevelStartTest = GameScreenTest;

TEST_F(LevelStartTest, TheIntroShowsTheGoalsAndFliesThemToTheTopBarBeforePlayStarts) {
    Launch(OnPhone(SavedGame{.levelsWon = 3}));
    // Seven reds instead of the usual three, so that the match at the end moves the counter
    // without winning the level.
    Me().StartLevel(4, {.board = Level(kTwoReds, {{"[destroy_red]", 7}}), .waitOutIntro = false});
    Game().Seconds(3);
    // Both labels are kept for the whole test: the same two nodes stand in the band, fly to the
    // bar and count down there.
    const Label* goal = Game().FindText("7");
    const Label* moves = Game().FindText("20");
    ASSERT_TRUE(goal && moves);
    const Rect band = Game().FindPicture("InGameMessageBg.png")->GetScreenBox();
    EXPECT_TRUE(band.Contains(goal->GetPosition()) && band.Contains(moves->GetPosition()));
    EXPECT_FALSE(Controller().IsPairVisible() || Game().FindPicture("BackBttn.png"));

    Game().Seconds(2);
    const Rect bar = Game().FindPicture("InGameTopUiObjectives.png")->GetScreenBox();
    EXPECT_TRUE(bar.Contains(goal->GetPosition()) && bar.Contains(moves->GetPosition()));
    EXPECT_FALSE(Game().FindPicture("InGameMessageBg.png"));
    EXPECT_TRUE(Controller().IsPairVisible() && Game().FindPicture("BackBttn.png"));

    MatchReds();
    WaitForPair();
    // Three of seven reds are gone and one of 20 moves is used.
    EXPECT_EQ(goal->GetText(), "4");
    EXPECT_EQ(moves->GetText(), "19");
    EXPECT_TRUE(Shows("150"));
    // The counter is back at its normal size after the change.
    EXPECT_EQ(goal->GetScaleY(), 1);
}

TEST_F(LevelStartTest, ATapCutsTheIntroShortWithoutTurningThePair) {
    Launch(OnPhone(SavedGame{.levelsWon = 3}));
    Me().StartLevel(4, {.board = Level(kTwoReds), .waitOutIntro = false});
    Game().Frames(5);
    Game().Tap(VisibleArea().Center());
    // Far less than the five seconds the whole intro is given in the test above, so the pair can
    // only be here because of the tap.
    Game().Seconds(1.2f);
    EXPECT_TRUE(Controller().IsPairVisible());
    // In play a tap turns the pair. This one was spent on the intro, so the first quad is still on
    // the left.
    EXPECT_EQ(Controller().GetPairPlacement()[0].side, PairSideLeft);
}

TEST_F(LevelStartTest, OfFourObjectivesThreeShowAndAllCount) {
    // Together with the usual three reds these tags make four objectives. The score is the one
    // that finds no place in the bar.
    LaunchInto(4, {"XRR#GGEEBBX"}, {{"[destroy_green]", 3}, {"[crate]", 1}, {"[score]", 500}});
    EXPECT_EQ(Game().FindPictures("ObjectivesCounterLabelBackground.png").size(), 3u);
    EXPECT_FALSE(Shows("500"));

    // Green completes columns 4 to 6, and the crate in column 3 breaks beside it. That frees the
    // cell in which the next red completes columns 1 to 3.
    Me().Drop(ColorGreen, ColorYellow, 6);
    Me().Drop(ColorRed, ColorPurple, 3);
    WaitForPair();
    // Three reds, three greens and one crate: all visible goals are met, and only the hidden score
    // still holds back the win.
    ASSERT_EQ(Model().GetRedsDestroyed() + Model().GetGreensDestroyed() + Model().GetCratesDestroyed(), 7);
    EXPECT_FALSE(Sees("GameWinText"));
    Award(500);
    WasteMove();
    WaitFor("GameWinText");
}

TEST_F(LevelStartTest, TheBadgeStandsBehindTheCounterAndNotUnderClearAll) {
    // The zero takes the usual goal of three reds out, which leaves clearing the board and the 17
    // ice.
    LaunchInto(4, {"XIEEEEEEEEX"}, {{"[destroy_red]", 0}, {"[clear]", 1}, {"[ice]", 17}});
    const std::vector<Node*> badges = Game().FindPictures("ObjectivesCounterLabelBackground.png");
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->GetPosition(), Game().FindText("17")->GetPosition());
}

TEST_F(LevelStartTest, APatternedBackgroundCoversTheScreenAndGivesWayToTheNextZones) {
    LaunchInto(16);
    const Rect pattern = Game().FindPicture("bgPizzaTile.png")->GetScreenBox();
    // The origin and the opposite corner together prove that the whole visible area is covered.
    EXPECT_TRUE(pattern.Contains(VisibleArea().origin));
    EXPECT_TRUE(pattern.Contains(VisibleArea().origin + VisibleArea().size));

    Game().Stroke(Key::Back);
    Me().Press("GameExitButtonText");
    Play(15);
    EXPECT_FALSE(Game().FindPicture("bgPizzaTile.png"));
    EXPECT_TRUE(Game().FindPicture("InGameBG_Forest.png"));
}

TEST_F(LevelStartTest, NeonFoodIsPlayedOnBlack) {
    LaunchInto(4, kTwoReds, {}, {.more = [](auto& store) {
                   store.SetBool(keys::kNeonFood, true);
                   store.SetInt(keys::kFoodStyleSelected, FoodStyleNeon);
               }});
    EXPECT_TRUE(Game().FindPicture("square_redNeon.png"));
    EXPECT_FALSE(Game().FindPicture("InGameBG_Forest.png"));
}

TEST_F(LevelStartTest, AShakeEndsAtRestWheneverItIsRestarted) {
    LaunchInto(4);
    for (int frames = 1; frames < 6; ++frames) {
        SendEvent(events::kScreenShake, 1);
        Game().Frames(frames);
        // Restarts the shake after one to five frames, when the screen may be off its place.
        // Taking that place for the point of rest would leave it shifted for good.
        SendEvent(events::kScreenShake, 5);
        Game().Frames();
        // A strength of 5 moves the screen by half as much, to either side.
        EXPECT_EQ(std::abs(Screen().X()), 2.5f) << frames;
        Game().Frames(5);
        EXPECT_EQ(Screen().GetPosition(), Vec2(0, 0)) << frames;
    }
}

}  // namespace
}  // namespace crumb
