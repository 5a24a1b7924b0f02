#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "gallery/Boxes.h"
#include "game_screen/GameViewController.h"
#include "play/TutorialManager.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {
namespace {

using testing::IsEmpty;

/// The lessons, on the levels that the game ships.
class Lessons : public GameTest {
protected:
    /// Launches as someone who has reached the level and seen no lesson, and starts it.
    void Reach(int level, const LevelStart& start = {}) {
        Start(OnPhone(SavedGame{.levelsWon = level - 1, .lessonsDone = false}));
        Enter(level, start);
    }
    void Enter(int level, const LevelStart& start = {}) {
        Me().StartLevel(level, start);
        Game().Seconds(1);
    }

    Player Me() { return Player(Game()); }
    static TutorialManager& Tutorial() { return *Player::Controller().GetTutorialManager(); }
    static TutorialState State() { return Tutorial().GetTutorialState(); }
    static bool IsRecorded(int level) { return Store().GetBool(keys::LevelTutorialCompleted(level)); }
    static Vec2 Middle() { return VisibleArea().Center(); }

    /// Counts, frame by frame once the lesson is over, the frames in which the pair shows and moves while its board is
    /// still settling.
    HarnessOptions Watched(HarnessOptions options) {
        options.afterFrame = [this] {
            if (GameViewController::IsRunningScene() && State() == TutorialEnded) {
                const QuadsController& pair = Player::Controller();
                m_framesShownWhileSettling += pair.IsPairVisible() && pair.IsTicking() && !pair.IsPairInPlay();
            }
        };
        return options;
    }
    int m_framesShownWhileSettling = 0;

    void WaitForThePair() {
        Me().WaitUntil([] { return Player::Controller().IsPairInPlay() && Player::Controller().IsPairVisible(); },
                       "the pair");
    }
    void Swipe(int columns) {
        const float cell = Player::Model().GetQuad(0, 0)->GetOriginalContentSize().x;
        for (int move = 0; move < std::abs(columns); ++move) {
            Game().Drag(Middle(), {columns > 0 ? cell : -cell, 0}, /*steps=*/2);
        }
    }
    void SwipeDownUntilItLands() {
        Game().TouchDown(Middle());
        Game().TouchMove(Middle() - Vec2{0, 60});
        Me().WaitUntil([] { return !Player::Controller().IsPairInPlay(); }, "the landing");
        Game().TouchUp();
    }

    /// Presses Next, and drops the pair as the ghosts have shown: standing, its first block below.
    void FollowTheGhosts() {
        Game().Seconds(1);
        const Sprite* ghost = Tutorial().GetGhostQuadsSprites().front();
        ASSERT_THAT(Game().NodesOnScreen(), testing::Contains(ghost));
        const int column = Player::Model().GetQuadAtThisPosition(ghost->GetPosition())->GetColumn();
        Me().Press("GameNextText");
        WaitForThePair();
        const auto firstBlock = [] { return Player::Controller().GetPairPlacement().front(); };
        for (int turns = 0; turns < 4 && firstBlock().side != PairSideDown; ++turns) {
            Game().Tap(Middle());
        }
        Swipe(column - firstBlock().column);
        SwipeDownUntilItLands();
    }

    /// Level 1's first three steps, and a match of reds.
    void LearnToMoveAndMatch() {
        ASSERT_TRUE(Me().Sees("TutorialSwipeLeftText"));
        Game().Tap(Middle());
        Swipe(-2);
        ASSERT_EQ(State(), SwipeLeft) << "neither a tap nor column 3 is enough";
        Swipe(-1);
        ASSERT_TRUE(Me().Sees("TutorialSwipeRightText"));
        Swipe(5);
        ASSERT_TRUE(Me().Sees("TutorialTapToRotateText"));
        ASSERT_EQ(Player::Controller().GetPairPlacement().front().row, 9) << "the pair has waited";
        Game().Tap(Middle());
        ASSERT_TRUE(Me().Sees("TutorialMatch3ColorsText"));
        for (int drops = 0; drops < 3 && State() == MatchThreeColors; ++drops) {
            Me().Drop(ColorRed, ColorRed, 7);
        }
        ASSERT_TRUE(Me().Sees("TutorialSwipeDownText"));
        WaitForThePair();
        Game().Tap(Middle());  // After a drop by key, only a lifted finger arms the swipe again.
    }
};

TEST_F(Lessons, AFirstStartLeadsThroughLevelOnesLessonToAWin) {
    Start(OnPhone());
    Enter(1);
    ASSERT_NO_FATAL_FAILURE(LearnToMoveAndMatch());
    SwipeDownUntilItLands();
    ASSERT_TRUE(Me().Sees("TutorialLineWarningText"));
    Me().Press("GameNextText");
    EXPECT_EQ(State(), LineWarning) << "the warning stays for a moment";

    Game().Seconds(1.5f);
    Me().Press("GameNextText");
    const int redsLeft = Player::Model().GetDestroyRedsObjective() - Player::Model().GetRedsDestroyed();
    EXPECT_GT(redsLeft, 0);
    EXPECT_TRUE(Game().FindText(TextOf("TutorialObjectivePart1Text") + std::to_string(redsLeft) +
                                TextOf("TutorialObjectivePart2Text")));
    Game().Seconds(0.5f);
    Game().Tap(Middle());
    ASSERT_TRUE(Me().Sees("TutorialMovesText"));
    Game().Seconds(0.5f);
    Me().Press("GameNextText");
    EXPECT_THAT(Game().Payloads(events::kEndTutorial), testing::ElementsAre("True|25"));
    EXPECT_TRUE(IsRecorded(1));

    for (int column = 1; !Me().Sees("GameWinText"); column = column % 8 + 1) {
        Me().Drop(ColorRed, ColorRed, column);
        Me().WaitUntil([&] { return Player::Controller().IsPairInPlay() || Me().Sees("GameWinText"); }, "the board");
    }
    Me().WaitUntil([&] { return Me().Sees("GameContinueText"); }, "the win's panel");
    const int percentage = Store().GetInt(keys::LevelPercentage(1));
    EXPECT_GE(percentage, 25);
    EXPECT_EQ(Store().GetInt(keys::kCoins), percentage / 25 * 2);

    Game().Stroke(Key::Back);
    Me().StartLevel(2);
    EXPECT_EQ(Store().GetInt(keys::kLives), 5);
}

TEST_F(Lessons, LevelOnesCommentsGoOnByThemselvesAndAreThenNotRecorded) {
    Reach(1);
    ASSERT_NO_FATAL_FAILURE(LearnToMoveAndMatch());
    SwipeDownUntilItLands();
    Me().WaitUntil([] { return State() == TutorialEnded; }, "the comments to time out", 20);
    EXPECT_FALSE(IsRecorded(1));
    WaitForThePair();
}

TEST_F(Lessons, APowerUpIsMadeAndSetOffByFollowingTheGhosts) {
    struct Case {
        int level;
        const char* first;
        const char* second;
    };
    for (const auto& [level, first, second] :
         {Case{2, "TutorialMatch4Text", "TutorialMatchp1Text"}, Case{5, "TutorialMatch5Text", "TutorialMatchp2Text"},
          Case{6, "TutorialMatchLOrTText", "TutorialMatchp3Text"}}) {
        SCOPED_TRACE(level);
        Reach(level);
        ASSERT_TRUE(Me().Sees(first));
        FollowTheGhosts();
        ASSERT_TRUE(Me().Sees(second));
        FollowTheGhosts();
        EXPECT_TRUE(Game().RunUntil([level = level] { return IsRecorded(level); }, 10));
        EXPECT_EQ(State(), TutorialEnded);
        WaitForThePair();
        EXPECT_THAT(FindFlawsAtRest(Player::Model()), IsEmpty());
    }
}

TEST_F(Lessons, ASpecialBlockGoesByFollowingTheGhosts) {
    for (const int level : {3, 8, 10, 12, 14}) {
        SCOPED_TRACE(level);
        Reach(level);
        ASSERT_TRUE(Me().Sees(FindLesson(level)->textKey));
        FollowTheGhosts();
        EXPECT_TRUE(Game().RunUntil([level] { return IsRecorded(level); }, 5));
        EXPECT_FALSE(Tutorial().IsVisible());
    }
}

TEST_F(Lessons, TheBuyingLessonPaysForTheFirstHelperAndHasItUsed) {
    Reach(9);
    ASSERT_TRUE(Me().Sees("TutorialHowToBuy1Text"));
    Game().Tap(Middle());
    EXPECT_EQ(State(), HowToBuy);

    Game().TapPicture("DeathTouchIcon.png");
    EXPECT_EQ(Store().GetInt(keys::kCoins), 200);
    EXPECT_EQ(Game().FindPictures("IapBgLabel.png").size(), 1);
    Game().TapPicture("IapBgLabel.png");
    EXPECT_EQ(Store().GetInt(keys::kCoins), 0);
    EXPECT_TRUE(IsRecorded(9));

    Game().Seconds(1);
    ASSERT_TRUE(Me().Sees("HelperDeathTouchText"));
    Game().Tap(*Player::Model().GetQuadsOfThisColor(ColorRed).at(0)->GetSprite());
    EXPECT_EQ(Store().GetInt(keys::HelperStock(1)), 2);
    WaitForThePair();
}

TEST_F(Lessons, TheBuyingLessonsHandPointsAtWhatItAsksToBePressed) {
    // Whether its fingertip, at the bottom of the hand pointing down, is on the picture, and the hand comes down over
    // its middle.
    const auto pointsAt = [this](const std::string& picture) {
        const Node* target = Game().FindPicture(picture);
        const Rect hand = Game().FindPicture("HandPointing.png")->GetScreenBox();
        return target && target->GetScreenBox().Contains({hand.Center().x, hand.Bottom() + 1}) &&
               std::abs(hand.Center().x - target->GetScreenBox().Center().x) < 1;
    };
    // Each asset class, the slim shapes and a squat one, and those whose board gives up room to the pause button:
    // the lesson is drawn in the board's layer, and its marks are carried into it.
    for (const Vec2 window : {Vec2{540, 960}, Vec2{450, 1000}, Vec2{700, 1000}, Vec2{1080, 1920}, Vec2{1600, 2560},
                              Vec2{1440, 3200}, Vec2{834, 1194}, Vec2{1200, 1920}}) {
        SCOPED_TRACE(testing::PrintToString(window));
        HarnessOptions options = OnPhone(SavedGame{.levelsWon = 8, .lessonsDone = false});
        options.window = window;
        Start(options);
        Enter(9);
        EXPECT_TRUE(pointsAt("DeathTouchIcon.png"));
        Game().TapPicture("DeathTouchIcon.png");
        Game().Seconds(0.5f);
        EXPECT_TRUE(pointsAt("GreenButton.png"));
    }
}

// The lesson is drawn in the board's layer, which a screen without room for the pause button shrinks; it still dims
// the whole screen, and its instruction stands as high as it may: in the top row, or just under the pause button where
// that hangs into the row. The instruction pulses, and is clear of the button at its largest too.
TEST_F(Lessons, TheBuyingLessonDimsTheWholeScreenAndKeepsItsInstructionClearOfThePauseButton) {
    for (const Vec2 window : {Vec2{540, 960}, Vec2{600, 800}, Vec2{450, 1000}, Vec2{700, 1000}, Vec2{834, 1194},
                              Vec2{800, 1280}, Vec2{1200, 1920}, Vec2{1440, 3200}}) {
        SCOPED_TRACE(testing::PrintToString(window));
        HarnessOptions options = OnPhone(SavedGame{.levelsWon = 8, .lessonsDone = false});
        options.window = window;
        Start(options);
        Enter(9);
        const Node* dimmer = Game().FindPicture("bgTutorial.png");
        const Node* pauseButton = Game().FindPicture("Pause.png");
        const Label* instruction = Game().FindText(TextOf("TutorialHowToBuy1Text"));
        ASSERT_TRUE(dimmer && pauseButton && instruction);

        // Its picture has little to spare beyond the narrower shapes' sides, and shows at its own size.
        const Rect dimmed = dimmer->GetScreenBox();
        EXPECT_TRUE(Holds(dimmed, VisibleArea()));
        EXPECT_LT(glm::distance(dimmed.size, dimmer->GetContentSize()), 0.5f);

        // A pulse lasts as long as one of the hand's presses, well under two seconds.
        Rect largest = instruction->GetScreenBox();
        for (int frame = 0; frame < 120; ++frame) {
            Game().Frames();
            if (instruction->GetScreenBox().Top() > largest.Top()) {
                largest = instruction->GetScreenBox();
            }
        }
        const Rect pause = pauseButton->GetScreenBox();
        const auto topCell = [](int column) {
            return Player::Model().GetQuad(kRowCount - 2, column)->GetSprite()->GetScreenBox();
        };
        const float topRow = topCell(kMiddleColumn).Center().y;
        const bool overBoard = pause.Left() < topCell(kColumnCount - 2).Right();
        const bool inTopRow = std::abs(largest.Center().y - topRow) < 1;
        // Over the board the instruction stays wholly under the button; beside the board it keeps the top row.
        const bool under = largest.Top() <= pause.Bottom() + kTouch;
        const bool justUnder = under && largest.Top() > pause.Bottom() - 1;
        EXPECT_TRUE(overBoard ? (inTopRow && under) || justUnder : inTopRow)
            << "the instruction at its largest from " << largest.Bottom() << " to " << largest.Top()
            << ", the top row at " << topRow << ", the pause button from " << pause.Bottom();
        EXPECT_FALSE(Overlap(largest, pause));
        Stop();
    }
}

TEST_F(Lessons, ASkippedLessonLeavesAPlayableLevelAndDoesNotComeBack) {
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(lesson.level);
        Reach(lesson.level);
        if (lesson.firstState == HowToBuy) {
            Game().Stroke(Key::Back);
        } else {
            Game().TapPicture("XButtonNormal.png");
        }
        EXPECT_TRUE(IsRecorded(lesson.level));
        Me().Drop(ColorBlack, ColorBlack, 5);
        EXPECT_EQ(Game().Count(events::kObjectiveMovesUsed), 1);
    }
    Game().Stroke(Key::Back);
    Me().Press("GameExitButtonText");
    Enter(kLessons.back().level);
    EXPECT_FALSE(Tutorial().IsVisible());
}

TEST_F(Lessons, LevelOnesPairGoesWhileTheBoardFirstSettlesAfterASkip) {
    struct Case {
        const char* how;
        bool computer;
        int columns;  ///< moved before the skip
        void (*skip)(Harness&);
    };
    for (const auto& [how, computer, columns, skip] : {
             Case{"skip button", false, 0, [](Harness& game) { game.TapPicture("XButtonNormal.png"); }},
             Case{"back key after a move", false, -3, [](Harness& game) { game.Stroke(Key::Back); }},
             Case{"controller's back button", true, 0, [](Harness& game) { game.PadButton(1, commands::kBack); }},
         }) {
        SCOPED_TRACE(how);
        const SavedGame firstTime{.lessonsDone = false};
        Start(Watched(computer ? OnComputer(firstTime) : OnPhone(firstTime)));
        // A block that floats until the board first settles, which then takes a while.
        Enter(1, {.board = DrawLevel({"XYEEEEEEEEX", "XEEEEEEEEEX"}, {{"[moves]", 30}, {"[destroy_red]", 15}})});
        Swipe(columns);
        ASSERT_TRUE(Player::Controller().IsPairVisible());
        m_framesShownWhileSettling = 0;
        skip(Game());
        ASSERT_EQ(State(), TutorialEnded);
        WaitForThePair();
        EXPECT_EQ(m_framesShownWhileSettling, 0);
        Me().Drop(ColorBlack, ColorBlack, 5);
        EXPECT_EQ(Game().Count(events::kObjectiveMovesUsed), 1);
    }
}

TEST_F(Lessons, AnEnterLetGoBehindTheBuyingLessonsStoreGoesNoFurther) {
    Reach(9);
    // Held from before the store opened, whose offer answers presses only.
    Game().KeyDown(Key::Enter);
    Game().TapPicture("DeathTouchIcon.png");
    ASSERT_EQ(Game().FindPictures("IapBgLabel.png").size(), 1);
    Game().KeyUp(Key::Enter);
    Game().Seconds(1);
    EXPECT_FALSE(Player::Controller().IsTicking());
    EXPECT_FALSE(Player::Controller().IsPairVisible());
    EXPECT_TRUE(Player::Controller().GetDarkBg()->IsVisible());

    Game().TapPicture("IapBgLabel.png");
    Game().Seconds(1);
    EXPECT_TRUE(Me().Sees("HelperDeathTouchText"));
}

TEST_F(Lessons, AnEnterInTheBuyingLessonDoesNothingThatItsHiddenNextWouldDo) {
    Reach(9);
    ASSERT_FALSE(Game().FindPicture("GreenButton.png"));
    Game().Stroke(Key::Enter);
    Game().Seconds(2);
    EXPECT_EQ(Game().Count(events::kTutorialNextUserActivated), 0);
    EXPECT_TRUE(Player::Controller().GetDarkBg()->IsVisible());
    EXPECT_FALSE(Player::Controller().IsTicking());
    EXPECT_FALSE(Player::Controller().IsPairVisible());
    EXPECT_TRUE(Me().Sees("TutorialHowToBuy1Text"));

    // The lesson goes on by the helper's button alone.
    Game().TapPicture("DeathTouchIcon.png");
    EXPECT_EQ(Game().FindPictures("IapBgLabel.png").size(), 1);
}

TEST_F(Lessons, NoHelperOrOfferOpensOverALossThatComesWhileTheBuyingLessonStands) {
    Reach(9);
    SendEvent(events::kGameLost);
    Me().WaitUntil([this] { return Me().Sees("GameFoodToHighText"); }, "the revive prompt");
    const auto tapTheHelper = [this] {
        Game().TapPicture("DeathTouchIcon.png");
        Game().Seconds(1);
        EXPECT_THAT(Game().FindPictures("IapBgLabel.png"), IsEmpty());
        EXPECT_EQ(Store().GetInt(keys::kCoins), 0) << "no gift either";
    };
    tapTheHelper();
    EXPECT_TRUE(Me().Sees("GameFoodToHighText"));

    // With a hammer in stock, no mode starts over the prompt either.
    Store().SetInt(keys::HelperStock(1), 1);
    tapTheHelper();
    EXPECT_FALSE(Me().Sees("HelperDeathTouchText"));
    EXPECT_TRUE(Me().Sees("GameFoodToHighText"));
}

TEST_F(Lessons, OneWhoseBoardLacksItsBlockIsSkipped) {
    for (const int level : {2, 3, 5, 6, 8, 10, 12, 14}) {
        SCOPED_TRACE(level);
        Reach(level, {.board = DrawLevel({"XPBEEEEEEEX"}, {{"[moves]", 5}, {"[score]", 9000}})});
        EXPECT_FALSE(Tutorial().IsVisible());
        WaitForThePair();
    }
}

TEST_F(Lessons, TheBlocksClearedAboveANewPowerUpLeaveTheTotal) {
    Reach(2, {.board = DrawLevel({"XEERRERGEEX"}, {{"[moves]", 5}, {"[score]", 9000}})});
    Me().Press("GameNextText");
    WaitForThePair();
    ASSERT_EQ(Player::Controller().GetPairPlacement().front().side, PairSideUp);
    // Standing with its red block below, the pair leaves a green one on the power-up.
    Game().Tap(Middle());
    Game().Tap(Middle());
    Me().Drop(ColorRed, ColorGreen, 5);
    ASSERT_EQ(State(), ExplainLinePowerUp);
    Game().Seconds(0.5f);
    Me().Press("GameNextText");
    WaitForThePair();
    EXPECT_THAT(BoardText(Player::Model()), testing::ElementsAre("XEEEEsEGEEX"));
    EXPECT_EQ(Player::Model().GetTotalQuads(), 2);
}

TEST_F(Lessons, WhatAnUnfinishedLessonCountedDoesNotTimeTheNextOut) {
    Start(OnPhone(SavedGame{.levelsWon = 2, .lessonsDone = false}));
    Enter(1);
    ASSERT_NO_FATAL_FAILURE(LearnToMoveAndMatch());
    // Held still, the pair never lands, and the step counts cycles for as long as it is left to.
    Player::Controller().ToggleTickState(false);
    Game().Seconds(12);
    SendEvent(events::kGameLost);
    Game().TapPicture("XButtonNormal.png");
    Game().GetHost().ads.Withhold("CQ_interstitial_1");
    Me().Press("GameBackText");

    Enter(3);
    Game().Seconds(10);
    EXPECT_TRUE(Me().Sees("TutorialCrateText"));
}

}  // namespace
}  // namespace crumb
