/*
 * Interrupts a running level by pause, exit question, helper, store or lesson, and checks that
 * play goes on from where it was left. The tests launch a phone straight into a level and compare
 * the state before and after: the pair's placement, the lives, the helper's stock and the music.
 * Several of them interrupt at an awkward moment, after the last move or while the board still
 * settles, when no new pair may appear. The helper tests share one stock entry, which WithHelpers
 * fills and Stock reads back.
 */
#include "GameScreenTest.h"

namespace crumb {
namespace {

class InterruptionTest : public GameScreenTest {
protected:
    static SavedGame WithHelpers(int stock, int coins = 0) {
        // `stock` is captured by value because the function runs after this one has returned.
        return {.coins = coins, .more = [stock](SettingsStore& store) { store.SetInt(keys::HelperStock(1), stock); }};
    }
    static bool StoreIsOpen() { return StoreMenuManager::GetInstance()->IsVisible(); }
    static int Stock() { return Store().GetInt(keys::HelperStock(1)); }
    void TapHelper() { Game().TapPicture("DeathTouchIcon.png"); }
    // Gives a window that has just opened time to come in before the test taps or reads it.
    void WaitForPopIn() { Game().Seconds(0.4f); }
};

TEST_F(InterruptionTest, GivingUpCostsOneLifeAndTheNextLevelStartsClean) {
    LaunchInto(4);
    Award(50);
    Game().TapPicture("BackBttn.png");
    Me().Press("GameExitButtonText");
    EXPECT_TRUE(OnMap());
    // One of five lives is gone for leaving the level. The win further down neither costs another
    // nor gives this one back.
    EXPECT_EQ(inventory::Lives(), 4);

    Play(4);
    // The exit question and the 50 points belong to the level that was given up, and neither may
    // turn up in the new one.
    EXPECT_FALSE(Sees("GameExitTextPc") || Sees("GameLoadingAdsText") || Shows("50"));
    Win();
    EXPECT_EQ(inventory::Lives(), 4);
}

TEST_F(InterruptionTest, ThePairComesBackAsItWasLeftByEveryRoute) {
    // Level 18 lies past the milestones at 8 and 17 that unlock the two helpers tapped below.
    // WithHelpers stocks the first of them.
    LaunchInto(18, kTwoReds, {}, WithHelpers(1));
    // The inner function copies `picture`, since the parameter is gone by the time a route is
    // played.
    const auto tap = [this](const char* picture) { return [=, this] { Game().TapPicture(picture); }; };
    const auto stroke = [this](Key key) { return [=, this] { Game().Stroke(key); }; };
    // Each entry holds a way out of play and the way back. The order matters only for reading a
    // failure: the trace counts from 0, so 4 is the first route through HorizontalClearIcon.png.
    const std::pair<std::function<void()>, std::function<void()>> routes[] = {
        {tap("Pause.png"), tap("Pause.png")},
        {stroke(Key::Pause), stroke(Key::Space)},
        {tap("BackBttn.png"), [this] { Me().Press("GameStayButtonText"); }},
        {stroke(Key::Back), stroke(Key::Back)},
        {tap("HorizontalClearIcon.png"), tap("XButtonNormal.png")},
        {tap("HorizontalClearIcon.png"), stroke(Key::Back)},
        {tap("DeathTouchIcon.png"), tap("XButtonNormal.png")},
        {tap("DeathTouchIcon.png"), stroke(Key::Back)},
    };
    QuadsController& controller = Controller();
    Game().Stroke(Key::Space);
    for (int route = 0; const auto& [leave, comeBack] : routes) {
        SCOPED_TRACE(route++);
        const PairPlacement before = controller.GetPairPlacement();
        leave();
        // Lets time pass while play is held, so the placement has to survive a real wait and not
        // just a frame.
        Game().Seconds(1.5f);
        comeBack();
        EXPECT_TRUE(GameViewController::IsRunningScene() && controller.IsPairVisible() && controller.IsTicking());
        // Also catches a key or tap that closes the window and then reaches the pair, such as the
        // Space that ends a pause.
        EXPECT_EQ(controller.GetPairPlacement(), before);
    }
    // Two routes entered the first helper's mode and left it without a hit, which must not use it
    // up.
    EXPECT_EQ(Stock(), 1);
}

TEST_F(InterruptionTest, APauseHoldsTheMusicAndLeavesTheEndPanelAsItWas) {
    LaunchInto(4);
    Win();
    Game().Stroke(Key::Pause);
    EXPECT_TRUE(Sees("PauseText") && Game().GetHost().audio.music.paused);
    Game().Stroke(Key::Pause);
    Game().Frames(5);
    // Resuming on the end panel goes on with the win's music and does not start that of the level.
    EXPECT_THAT(Music(), testing::HasSubstr("WinFanFare"));
    EXPECT_TRUE(Sees("GameContinueText") && !Game().GetHost().audio.music.paused);
    EXPECT_FALSE(Game().FindPicture("InGameMessageBg.png"));
}

TEST_F(InterruptionTest, TheResumeButtonShowsWhereThePauseButtonWas) {
    // As designed under the score, in a column beside the board, and over the score plate's rim.
    for (const Vec2 window : {Vec2(540, 960), Vec2(768, 1024), Vec2(800, 1280), Vec2(834, 1194)}) {
        SCOPED_TRACE(testing::PrintToString(window));
        HarnessOptions options = OnPhone(SavedGame{.levelsWon = 3});
        options.window = window;
        Launch(options);
        Play(4);
        // Returns a copy of the box, not the node, so the values taken before the pause stay as
        // they were. Empty when the picture is not showing.
        const auto boxOf = [this](const char* picture) {
            const Node* node = Game().FindPicture(picture);
            return node ? std::optional(node->GetScreenBox()) : std::nullopt;
        };
        const std::optional<Rect> pause = boxOf("Pause.png");
        const std::optional<Rect> back = boxOf("BackBttn.png");
        ASSERT_TRUE(pause && back);

        Game().TapPicture("Pause.png");
        ASSERT_TRUE(Sees("PauseText"));
        // The resume button uses the same picture as the pause button, so the same search finds it
        // once the game is paused.
        const std::optional<Rect> resume = boxOf("Pause.png");
        const std::optional<Rect> settings = boxOf("Settings.png");
        ASSERT_TRUE(resume && settings);
        EXPECT_EQ(resume->origin, pause->origin);
        EXPECT_EQ(resume->size, pause->size);
        EXPECT_EQ(settings->origin, back->origin);
        EXPECT_EQ(settings->size, back->size);
    }
}

TEST_F(InterruptionTest, StayingAfterTheLastMoveGivesNoFurtherPair) {
    // Nine reds are asked for and the only move clears three, so the level can't end in a win
    // before the question is answered.
    LaunchInto(4, kTwoReds, {{"[moves]", 1}, {"[destroy_red]", 9}});
    MatchReds();
    // Opened while the match is still being worked off, before the game has announced that the
    // moves are out.
    Game().TapPicture("BackBttn.png");
    Me().Press("GameStayButtonText");
    EXPECT_FALSE(Controller().IsPairVisible());
    WaitFor("GameOutOfMovesText");
}

TEST_F(InterruptionTest, SkippingALessonWhileTheBoardSettlesGivesNoPair) {
    // The goal of nine reds keeps the match below from winning the level, so a next pair is due
    // once the board rests.
    LaunchInto(3, {"XRREEEEY#EX"}, {{"[destroy_red]", 9}}, {.lessonsDone = false});
    WaitForPopIn();
    Game().Seconds(0.3f);
    Game().Tap(VisibleArea().Center());
    MatchReds();
    Game().TapPicture("XButtonNormal.png");
    // Closing the lesson must not hand out the pair early. It comes by itself when the board has
    // settled, which the wait below confirms.
    EXPECT_FALSE(Controller().GetTutorialManager()->IsVisible() || Controller().IsPairVisible());
    WaitForPair();
}

TEST_F(InterruptionTest, TheHelperBarTakesTheBannersPlaceFromLevelEight) {
    LaunchInto(7);
    EXPECT_TRUE(BannerShows());
    EXPECT_FALSE(Game().FindPicture("HelperDisabled.png"));
    Win();
    Me().Press("GameContinueText");
    Play(8);
    EXPECT_FALSE(BannerShows());
    // The first helper is unlocked by winning level 8, so while that level is played all four are
    // still locked.
    EXPECT_EQ(Game().FindPictures("HelperDisabled.png").size(), 4u);
}

TEST_F(InterruptionTest, AHelperIsSpentOnlyWhenItHitsAndPulsesWhenMovesRunShort) {
    LaunchInto(11, kTwoReds, {{"[moves]", 6}}, WithHelpers(1));
    TapHelper();
    // Row 4, column 4 is empty, so the helper hits nothing and stays in stock.
    TapCell(4, 4);
    EXPECT_EQ(Stock(), 1);
    WaitForPair();
    TapHelper();
    // The blue block at the right end of the bottom row is a hit. The helper is spent and the cell
    // reads E afterwards.
    TapCell(1, 9);
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(RowText(Model(), 1), "XRREEEEEEEX");

    EXPECT_EQ(Game().FindPicture("DeathTouchIcon.png")->GetScale(), 1);
    WasteMove();
    Game().Frames(10);
    // The pulse starts after the wasted move although the stock is 0 by now. The locked helpers
    // stay at their normal size.
    EXPECT_GT(Game().FindPicture("DeathTouchIcon.png")->GetScale(), 1);
    EXPECT_EQ(Game().FindPicture("HelperDisabled.png")->GetScale(), 1);
}

TEST_F(InterruptionTest, AHelperThatIsBoughtIsReadyAtOnce) {
    LaunchInto(11, kTwoReds, {}, WithHelpers(0, /*coins=*/400));
    TapHelper();
    // With nothing in stock the tap opens the store instead of the helper's mode, and the game is
    // held meanwhile.
    EXPECT_TRUE(StoreIsOpen() && Shows("400") && !Controller().IsTicking());
    Game().TapText("x 6");
    WaitForPopIn();
    EXPECT_TRUE(Sees("HelperDeathTouchText"));
    TapCell(1, 9);
    // Six were bought and one has just been used, without a second tap on the icon in between.
    EXPECT_EQ(Stock(), 5);
    EXPECT_TRUE(Shows("5"));
    Win();
}

TEST_F(InterruptionTest, TheBuyLessonOpensTheStoreOnceAndEndsInTheHelpersMode) {
    LaunchInto(9, kTwoReds, {}, {.lessonsDone = false});
    WaitForPopIn();
    Game().Tap(VisibleArea().Center());
    EXPECT_TRUE(Sees("TutorialHowToBuy1Text"));
    const Node& button = *Game().FindPicture("DeathTouchIcon.png");
    Game().Tap(button);
    // Takes the gift away again, so the second tap meets an empty purse. It must neither open a
    // second store nor pay the gift again.
    Store().SetInt(keys::kCoins, 0);
    Game().Tap(button);
    EXPECT_EQ(Game().FindPictures("IapBgLabel.png").size(), 1u);
    EXPECT_EQ(Game().Count(events::kInventoryCoinsUpdated), 1) << "the lesson's gift";

    Store().SetInt(keys::kCoins, 200);
    Game().TapText("x 3");
    WaitForPopIn();
    EXPECT_TRUE(Sees("HelperDeathTouchText"));
    Game().Stroke(Key::Enter);
    Game().Frames(5);
    // In the lesson there is no button for leaving the helper's mode, and Enter must not end it
    // and bring the pair back either.
    EXPECT_FALSE(Game().FindPicture("XButtonNormal.png") || Controller().IsPairVisible());
    TapCell(1, 9);
    // Three bought, one used.
    EXPECT_EQ(Stock(), 2);
    Win();
}

}  // namespace
}  // namespace crumb
