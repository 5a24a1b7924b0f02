/*
 * Drives the falling pair with taps, drags, keys and gamepad events and reads back where it went.
 * FallingPair loads an empty board for its tests, on which the pair begins as "L11,5 R11,6", so
 * expected places are counted from there. Place, colours and speed come from the controller, while
 * landings are also seen in the payloads of the events that the game sent. TwoPlayers starts a
 * computer board instead and leaves the loading to its tests, because the second board has to be
 * added before it can be loaded.
 */
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

// A test that passes this to StartBoard has to call Load afterwards, as the board loaded in SetUp
// belongs to the game that was started before.
const HarnessOptions kComputer{.window = {1280, 720}, .build = {.computer = true}};

class FallingPair : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Load({});
    }

    /// Each block's side, row and column: "L11,5 R11,6".
    std::string Where(int player = 1) const {
        // The blocks come in the controller's order, not sorted by place, so a half turn shows:
        // "R11,6 L11,5" fills the same cells as "L11,5 R11,6" with the blocks swapped. The cast
        // works because the value of a side is its letter.
        std::string text;
        for (const BlockPlacement& block : Controller(player).GetPairPlacement()) {
            text += (text.empty() ? "" : " ") + std::string(1, static_cast<char>(block.side)) +
                    std::to_string(block.row) + "," + std::to_string(block.column);
        }
        return text;
    }
    int Column() const { return Controller().GetPairPlacement()[0].column; }
    // A lower value means a quicker fall; 70 separates the normal speed from the fast one.
    bool DropsFast() const { return Controller().GetDropQuadsAtThisTime() < 70; }
    ColorPair Colors(int player = 1) const {
        const QuadList pair = Controller(player).GetUserControlledQuads();
        return {pair[0]->GetQuadColor(), pair[1]->GetQuadColor()};
    }
    static Vec2 Middle() { return VisibleArea().Center(); }
    // Turns a distance in cells into one on the screen, with up positive: Cells(0, -1) is one cell
    // down.
    static Vec2 Cells(float across, float up) { return Cell(0, 0).GetOriginalContentSize() * Vec2(across, up); }
};

TEST_F(FallingPair, LeftAloneItDropsRowByRowAndLandsGently) {
    // Both colour pairs are read before the landing, because the controller's pair takes over the
    // next colours at once, while it is still hidden.
    const ColorPair colors = Colors();
    const ColorPair next = Controller().GetNextQuadColors();
    Game().Seconds(1);
    EXPECT_EQ(Where(), "L10,5 R10,6");
    ASSERT_TRUE(Game().RunUntil([this] { return !Controller().IsPairInPlay(); }));

    EXPECT_EQ((ColorPair{Cell(1, 5).GetQuadColor(), Cell(1, 6).GetQuadColor()}), colors);
    EXPECT_EQ(Colors(), next);
    EXPECT_FALSE(Controller().IsPairVisible());
    // One of the 50 moves is used. The second part is false for a pair that fell by itself; a pair
    // that lands in a fast drop gives "49|true".
    EXPECT_THAT(Game().Payloads(events::kObjectiveMovesUsed), ElementsAre("49|false"));
    EXPECT_EQ(Game().Count(events::kScreenShake), 0);
    Game().Seconds(0.25f);
    EXPECT_TRUE(Controller().IsPairVisible());
}

TEST_F(FallingPair, TapsTurnItClockwiseOnTheVeryFirstLevel) {
    // Four quarter turns lead back to the start. Cell 11,5 stays occupied throughout, while the
    // other block alternates between the cell above it and the one to its right.
    for (const char* place : {"U12,5 D11,5", "R11,6 L11,5", "D11,5 U12,5", "L11,5 R11,6"}) {
        Game().Tap(Middle());
        EXPECT_EQ(Where(), place);
    }
}

TEST_F(FallingPair, TapsAtAPhonesEdgeOrOnTheDarkBackgroundDoNotTurnIt) {
    // The tap near the edge comes first, while the background is still hidden; later it would be
    // ignored whatever its place.
    Game().Tap(Vec2(VisibleArea().Left() + 1, Middle().y));
    Controller().GetDarkBg()->SetVisible(true);
    Game().Tap(Middle());
    Game().Stroke(Key::Space);
    EXPECT_EQ(Where(), "L11,5 R11,6");
}

TEST_F(FallingPair, OnlyTheRotateKeyTurnsIt) {
    // RightCtrl does nothing on a board for one, but turns the second player's pair once there is
    // one.
    for (const Key key : {Key::W, Key::Up, Key::Enter, Key::RightCtrl}) {
        Game().Stroke(key);
    }
    EXPECT_EQ(Where(), "L11,5 R11,6");
    Game().Stroke(Key::Space);
    EXPECT_EQ(Where(), "U12,5 D11,5");
}

TEST_F(FallingPair, ATurnKicksOffAWallAndFailsInAShaft) {
    // Upright in column 9, the last one inside the wall, the pair has no room for a block in
    // column 10. The turn shifts it left instead, into columns 8 and 9.
    Steer(/*column=*/9, /*turns=*/1);
    Game().Stroke(Key::Space);
    EXPECT_EQ(Where(), "R11,9 L11,8");

    // Walls in columns 4 and 6 leave a shaft one cell wide up to row 10. The stroke before the
    // turn brings the lower block into it, so that neither side has room and the pair stays
    // upright.
    Load(Rows(10, "XEEE0E0EEEX"));
    Steer(/*column=*/5, /*turns=*/1);
    Game().Stroke(Key::S);
    Game().Stroke(Key::Space);
    EXPECT_EQ(Where(), "U11,5 D10,5");
}

TEST_F(FallingPair, ADragMovesItAColumnForEachStretchAndDoesNotTurnIt) {
    // 2.5 cells of drag are 2.5 * 1.125 = 2.81 columns, of which two whole ones count: 5 becomes
    // 7.
    Game().Drag(Middle(), Cells(2.5f, 0), /*steps=*/10);
    EXPECT_EQ(Where(), "L11,7 R11,8");

    // Turning back starts the count anew.
    Game().TouchDown(Middle());
    // 0.8 of a cell is 0.9 of a column, too little for a step. The way back is 0.9 of a cell, or
    // 1.01 columns, so the pair goes one column left. Measured from where the finger went down it
    // would be only 0.1 of a cell.
    Game().TouchMove(Middle() + Cells(0.8f, 0));
    Game().TouchMove(Middle() + Cells(-0.1f, 0));
    Game().TouchUp();
    EXPECT_EQ(Where(), "L11,6 R11,7");
}

TEST_F(FallingPair, AFlickMovesAsFarAsASlowDragOfTheSameLength) {
    // A column is 1 / 1.125 of a cell of drag; this is a little over three.
    const Vec2 threeColumns = Cells(2.7f, 0);
    // One event, as a quick flick arrives; five, whose steps each overshoot a column; and many small ones.
    for (const int steps : {1, 5, 27}) {
        SCOPED_TRACE(steps);
        Load({});
        // 2.7 * 1.125 = 3.04 columns, so the pair goes from 5 to 8 and the same drag reversed
        // brings it back, however many events it is split into.
        Game().Drag(Middle(), threeColumns, steps);
        EXPECT_EQ(Column(), 8);
        Game().Drag(Middle(), -threeColumns, steps);
        EXPECT_EQ(Column(), 5);
    }

    // The flick stops at a block; the finger, still down, takes the pair on once it has dropped below the block.
    Rows board(10, "XEEEEEEEEEX");
    // The inserted row becomes row 11, the one the pair is in, with its block in column 7 right
    // beside the pair. The ten rows below are free.
    board.insert(board.begin(), "XEEEEEE0EEX");
    Load(board);
    Game().TouchDown(Middle());
    Game().TouchMove(Middle() + threeColumns);
    EXPECT_EQ(Column(), 5);
    Game().Stroke(Key::S);
    // The small extra move alone is far less than a column. The pair reaches column 8 only because
    // the three columns it could not take before are still owed.
    Game().TouchMove(Middle() + threeColumns + Cells(0.05f, 0));
    EXPECT_EQ(Column(), 8);
    Game().TouchUp();
}

TEST_F(FallingPair, ASwipeDownDropsItUntilTheFingerFlicksUpOrLifts) {
    Game().TouchDown(Middle());
    // In this mode a swipe does two things: it steps the pair down one row at once and starts the
    // fast drop.
    Game().TouchMove(Middle() + Cells(0, -1));
    EXPECT_EQ(Where(), "L10,5 R10,6");
    EXPECT_TRUE(DropsFast());
    Game().TouchMove(Middle());
    EXPECT_FALSE(DropsFast());
    Game().TouchMove(Middle() + Cells(0, -1));
    Game().TouchUp();
    EXPECT_FALSE(DropsFast());

    // This time the finger stays down until the pair has landed. The fast drop has to end with the
    // landing, or the next pair would fall fast without a new swipe.
    Game().TouchDown(Middle());
    Game().TouchMove(Middle() + Cells(0, -1));
    Game().Seconds(1);
    EXPECT_THAT(Game().Payloads(events::kObjectiveMovesUsed), ElementsAre("49|true"));
    EXPECT_THAT(Game().Payloads(events::kScreenShake), ElementsAre("1"));
    EXPECT_FALSE(DropsFast());
}

TEST_F(FallingPair, TheOtherControlModesStepOrDropFastButNotBoth) {
    const struct {
        ControlsSelected mode;
        int row;
        bool fast;
    } cases[] = {{ControlsFastDrop, 11, true}, {ControlsFastDropAutoLand, 11, true}, {ControlsStepDrop, 10, false}};
    for (const auto& [mode, row, fast] : cases) {
        Load({});
        Controller().SetControlsSelected(mode);
        Game().TouchDown(Middle());
        Game().TouchMove(Middle() + Cells(0, -1));
        EXPECT_EQ(Controller().GetPairPlacement()[0].row, row) << mode;
        EXPECT_EQ(DropsFast(), fast) << mode;
        Game().TouchUp();
    }
}

TEST_F(FallingPair, AGateClosesBehindIt) {
    // The pair falls through the gates in columns 5 and 6, which turn into walls behind it. The
    // gate in column 7 was not passed and stays open.
    Load({"XEEEEUUUEEX", "XEEEEEEEEEX"});
    PassTurn(5);
    EXPECT_EQ(Board(), (Rows{"XEEEEXXUEEX", "XEEEENNEEEX"}));
}

TEST_F(FallingPair, ItsPlaceCanBeReadAndRestored) {
    Steer(/*column=*/9, /*turns=*/1);
    const PairPlacement left = Controller().GetPairPlacement();
    // The tap turns the pair flat into columns 8 and 9. Without the restore it would land that way
    // and leave cell 2,9 empty.
    Game().Tap(Middle());
    Controller().SetPairPlacement(left);
    Land();
    EXPECT_TRUE(Cell(1, 9).HoldsBlock() && Cell(2, 9).HoldsBlock());
}

TEST_F(FallingPair, LessonsFixItsFirstColoursAndBurntToastComesFromLevelFourteen) {
    Prepare({}, {.levelId = 5});
    EXPECT_EQ(Colors(), (ColorPair{ColorGreen, ColorRed}));
    EXPECT_EQ(Controller().GetNextQuadColors(), Colors());

    const auto toastsInAThousand = [this](int level) {
        Model().SetCurrentLevelid(level);
        long toasts = 0;
        // 500 pairs are a thousand blocks. From level 14 about 2 in 100 are burnt toast, and the
        // tolerance accepts 8 to 32 of them.
        for (int pair = 0; pair < 500; ++pair) {
            Controller().RandomizeNextColoredQuad();
            toasts += std::ranges::count(Controller().GetNextQuadColors(), ColorBlack);
        }
        return toasts;
    };
    EXPECT_EQ(toastsInAThousand(13), 0);
    EXPECT_NEAR(toastsInAThousand(14), 20, 12);
}

TEST_F(FallingPair, AHeldKeyRepeatsAfterAPause) {
    StartBoard(kComputer);
    Load({});
    Game().KeyDown(Key::Left);
    // The press itself moves the pair one column, and a quarter of a second is still within the
    // pause. Two repeats follow by 0.45 seconds.
    Game().Seconds(0.25f);
    EXPECT_EQ(Column(), 4);
    Game().Seconds(0.2f);
    EXPECT_EQ(Column(), 2);
}

TEST_F(FallingPair, AKeyReleasedWhileTheScreenIsCoveredDoesNotStayHeld) {
    StartBoard(kComputer);
    Load({});
    Game().KeyDown(Key::S);
    Game().KeyDown(Key::A);
    // The releases arrive while another scene is on top. If the board missed them, the pair would
    // go on falling fast and would pass column 4 within the 0.6 seconds below.
    Stage().PushScene(Scene::create());
    Game().Frames();
    Game().KeyUp(Key::S);
    Game().KeyUp(Key::A);
    Stage().PopScene();
    Game().Frames();
    EXPECT_FALSE(DropsFast());
    Game().Seconds(0.6f);
    EXPECT_EQ(Column(), 4);
}

TEST_F(FallingPair, AGameControllerSteersIt) {
    StartBoard(kComputer);
    Load({});
    Game().PadButton(1, "rotate");
    Game().PadButton(1, "left");
    // A stick reports a direction under one name and its return to the middle under another. Held
    // for 0.35 seconds it moves the pair from column 4 to 6; the wait after the release shows that
    // it has stopped.
    Game().Pad(1, "ControllerEvent_axesRight0", "1");
    Game().Seconds(0.35f);
    Game().Pad(1, "ControllerEvent_axesHorizontal", "0");
    Game().Seconds(0.3f);
    EXPECT_EQ(Where(), "U12,6 D11,6");

    Game().Pad(1, "ControllerEvent_axesDown0", "1");
    Game().Frames(5);
    EXPECT_TRUE(DropsFast());
    Game().Pad(1, "ControllerEvent_axesVertical", "0");
    EXPECT_FALSE(DropsFast());
}

class TwoPlayers : public FallingPair {
protected:
    void SetUp() override { StartBoard(kComputer); }

    // Needs the second player to be on the screen already. Both boards get the same rows, and the
    // second is given a score goal out of reach so that a match does not end its level.
    void LoadBoth(const Rows& rows) {
        Model(2).SetCurrentLevelTextFile(DrawLevel(rows, {{"[moves]", 50}, {"[score]", 99999}}));
        Model(2).LoadLevel(/*starterPowerUp=*/0, /*seed=*/1);
        Load(rows);
        Game().Frames();
    }
};

TEST_F(TwoPlayers, EachHasTheirOwnKeysAndBothGetTheSamePairs) {
    Screen().AddSecondPlayer();
    LoadBoth({});
    Game().Stroke(Key::A);
    Game().Stroke(Key::Right);
    Game().Stroke(Key::RightCtrl);
    EXPECT_EQ(Where(1), "L11,4 R11,5");
    EXPECT_EQ(Where(2), "U12,6 D11,6");

    // Plays three turns for one player and returns the colours of each pair. The drop key is
    // released before the next pair comes, so that each turn begins with a new press.
    const auto play = [this](int player, Key drop) {
        std::vector<ColorPair> pairs;
        for (int turn = 0; turn < 3; ++turn) {
            pairs.push_back(Colors(player));
            Game().KeyDown(drop);
            EXPECT_TRUE(Game().RunUntil([&] { return !Controller(player).IsPairInPlay(); }));
            Game().KeyUp(drop);
            EXPECT_TRUE(Game().RunUntil([&] { return Controller(player).IsPairInPlay(); }));
        }
        return pairs;
    };
    // Player 1 is three turns ahead before player 2 begins, so the lists agree only if one board's
    // draws do not use up the other's.
    const std::vector<ColorPair> ahead = play(1, Key::S);
    EXPECT_EQ(play(2, Key::Down), ahead);
}

TEST_F(TwoPlayers, TheSecondBoardGoesWithoutATrace) {
    // Counts nodes, physics bodies and listeners on an empty board after three seconds of rest, so
    // that effects still on their way out do not blur the comparison.
    const auto census = [this] {
        SendEvent(events::kDestroyFlyingChickens);
        Load({});
        Game().Seconds(3);
        return std::tuple(Screen().GetChildren().size(), Screen().World().GetBodyCount(),
                          Engine::Get().GetEvents().CountListeners());
    };
    const Rows level{"XFIC0bM#EEX"};
    // The first board shows the same blocks before the reference is taken, so what they add to the
    // screen for good is already counted. Two visits also reveal what piles up from one to the
    // next.
    Load(level);
    const auto before = census();
    for (int visit = 0; visit < 2; ++visit) {
        Screen().AddSecondPlayer();
        LoadBoth(level);
        Screen().RemoveSecondPlayer();
        EXPECT_EQ(census(), before);
    }
}

}  // namespace
}  // namespace crumb
