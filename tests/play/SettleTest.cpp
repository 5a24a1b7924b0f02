/*
 * Checks what happens between a landing and the next pair: falling blocks, chains, gates,
 * creators, the special blocks that act on a countdown, and the moment a level is won or lost. The
 * tests draw a board from the top row down, spend turns on it and compare the drawing that
 * remains. Many use burnt toast to pass a turn, as it makes no match even when it is stacked three
 * high.
 */
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Settling : public BoardTest {
protected:
    /// Burnt toast in the right corner, until the special blocks act.
    void PassThreeTurns() {
        // Each pair lands flat in columns 8 and 9, so the stack grows by a row per turn and boards
        // keep their own blocks clear of it.
        for (int turn = 0; turn < kSpecialBlockCountdown; ++turn) {
            PassTurn(8);
        }
    }
};

TEST_F(Settling, AChainRaisesTheComboUntilThePairReturns) {
    Load({"XEEGEEEEEEX", "XGGRREEEEEX"});
    Drop(ColorRed, ColorBlack, /*column=*/5);
    Settle();
    EXPECT_EQ(Board(), Rows{"XEEEEENEEEX"});
    // The three reds go first at 50 each. The green above them then falls into row 1 and completes
    // three greens, which score double as the second link of the chain.
    EXPECT_EQ(Model().GetScore(), 3 * 50 + 3 * 50 * 2);
    EXPECT_EQ(Model().GetGreensDestroyed(), 3);
    EXPECT_EQ(Model().GetScoreCombo(), 0);
}

TEST_F(Settling, TheLastMoveWinsOrLoses) {
    for (const QuadColors color : {ColorRed, ColorGreen}) {
        Load({"XRRENEEEEEX"}, {.tags = {{"[moves]", 1}, {"[score]", 150}}});
        Game().ForgetEvents();
        // After one turn the second block is the lower one and lands between the pair of reds and
        // the burnt toast. Red makes 3 * 50 = 150, exactly the goal, on the last move; green makes
        // nothing.
        Drop(ColorBlack, color, /*column=*/3, /*turns=*/1);
        Game().Seconds(3);
        EXPECT_EQ(Game().Count(events::kGameWon), color == ColorRed);
        EXPECT_EQ(Game().Count(events::kGameLost), color != ColorRed);
        EXPECT_THAT(Game().Payloads(events::kUserControlledQuadsAboutToRespawn), ElementsAre("1"));
        EXPECT_FALSE(Controller().IsPairInPlay() || Controller().IsPairVisible());
    }
}

TEST_F(Settling, TheArcadeIsLostByHeightAlone) {
    Load(Rows(7, "X#########X"), {.tags = {{"[moves]", 0}}, .mode = BoardSetup::EndlessArcade});
    // Having no moves left does not matter here. The first pair rests in row 8, which is still
    // allowed, and the second in row 9, which is not.
    PassTurn(1);
    EXPECT_FALSE(IsOver());
    PassTurn(1);
    EXPECT_EQ(Game().Count(events::kGameLost), 1);
}

TEST_F(Settling, AnEmptiedBoardWinsAClearLevel) {
    Load({"XR#EEEEEEEX", "XR#EEEEEEEX"}, {.tags = {{"[clear]", 1}, {"[score]", 0}}});
    // The upright pair makes a column of four reds. Their match breaks both crates but leaves a
    // power-up, so the board is not empty yet.
    Drop(ColorRed, ColorRed, /*column=*/1, /*turns=*/1);
    Settle();
    EXPECT_FALSE(IsOver()) << "the line power-up is left";
    UseHelper(HelperDeathTouchMode, 1, 1);
    Settle();
    EXPECT_EQ(Game().Count(events::kGameWon), 1);
    EXPECT_EQ(Game().Payloads(events::kUpdateObjectivesLabel).back(), "9");
}

TEST_F(Settling, AChameleonChangesAfterEveryThirdLandingAndKeepsCountAsItFalls) {
    Load({"XCEEEEEEEEX", "XNEEEEEEEEX"});
    PassTurn(8);
    // Removing the toast drops the chameleon a row between two landings. Its count has to go with
    // it: after the second landing the label reads 1, and the third changes the colour.
    UseHelper(HelperDeathTouchMode, 1, 1);
    Settle();
    PassTurn(8);
    EXPECT_EQ(Cell(1, 1).GetLabel()->GetText(), "1");
    EXPECT_EQ(Cell(1, 1).GetQuadColor(), ColorBlue);
    PassTurn(8);
    EXPECT_LE(Cell(1, 1).GetQuadColor(), ColorYellow);
    EXPECT_EQ(TimesPlayed("ShiftColor.mp3"), 1);
    ExpectSoundBoard();
}

TEST_F(Settling, MonstersEatOneAfterAnotherButNoMonsterOrFriendly) {
    Load({"XEEEEEFEEEX", "XM#XIMM0EEX"}, {.paint = "PRBP"});
    PassThreeTurns();
    // The left monster has eaten the crate and the middle one the ice, which leaves its red block.
    // The right one has only a monster, a wall and a friendly around it, eats nothing and still
    // starts its count again.
    EXPECT_EQ(Row(1), "XMEXRMM0NNX");
    EXPECT_EQ(Model().GetCratesDestroyed(), 1);
    EXPECT_EQ(Model().GetIceDestroyed(), 1);
    EXPECT_EQ(Model().GetScore(), 0);
    EXPECT_EQ(Cell(1, 6).GetTimer(), 3);
    Game().Frames();
    ExpectSoundBoard();
}

TEST_F(Settling, ABubbleLiftsItsStackUnlessAWallIsInTheWay) {
    Load({"XCEEEEEEEEX", "X#EXEEEEEEX", "XIEREEEEEEX", "XbEbEEEEEEX"});
    PassThreeTurns();
    // Column 1 rises one row as a whole, chameleon, crate and ice included. In column 3 the wall
    // in row 3 is right above the red, so that stack stays.
    EXPECT_EQ(Board(), (Rows{"XCEEEEEEEEX", "X#EEEEEEEEX", "XIEXEEEENNX", "XbEREEEENNX", "XEEbEEEENNX"}));
    ExpectSoundBoard();
}

TEST_F(Settling, TwoBubblesInAStackLiftItOnce) {
    Load({"XREEEEEEEEX", "XbEEEEEEEEX", "XbEEEEEEEEX"});
    PassThreeTurns();
    // Two bubbles act on the same turn, but the stack rises one row, not two.
    EXPECT_EQ(Board(), (Rows{"XREEEEEEEEX", "XbEEEEEENNX", "XbEEEEEENNX", "XEEEEEEENNX"}));
    ExpectSoundBoard();
}

TEST_F(Settling, TheLevelIsNotLostBeforeALiftHasMadeItsMatch) {
    Load({"XERR0EEEEEX", "XM#00EEEEEX", "Xb000EEEEEX"},
         {.tags = {{"[moves]", 1}, {"[score]", 0}, {"[monster]", 1}}, .paint = "RB"});
    // Makes the bubble act on this very landing, which is also the last move. Its lift brings the
    // red monster up beside the two reds in row 3, and only that match reaches the goal.
    Cell(1, 1).SetTimer(1);
    Drop(ColorBlack, ColorBlack, /*column=*/8);
    // As after a match, the settle timer is due all through the lift.
    Controller().SetTimerDropSingleQuads(100);
    Settle();
    EXPECT_EQ(Model().GetMonstersDestroyed(), 1);
    EXPECT_EQ(Game().Count(events::kGameWon), 1);
    EXPECT_EQ(Game().Count(events::kGameLost), 0);
}

TEST_F(Settling, AGateWaitsForTheBlockThatIsFallingIntoIt) {
    // The red is half way in when the gate, which the green has left, is due to close.
    Load({"XREEEEEEEEX", "XEEEEEEEEEX", "XEEEEEEEEEX", "XGEEEEEEEEX", "XUEEEEEEEEX", "XEEEEEEEEEX", "XEEEEEEEEEX"});
    // Both blocks got through before the gate became a wall. Closing on time would have caught the
    // red inside it.
    EXPECT_EQ(Board(), (Rows{"XXEEEEEEEEX", "XREEEEEEEEX", "XGEEEEEEEEX"}));
    ExpectSoundBoard();
}

TEST_F(Settling, AGateDoesNotCloseAroundThePair) {
    Rows rows(6, "X#########X");
    rows.insert(rows.begin(), {"XEEEE#UEEEX", "XEEEE#EEEEX"});
    Prepare(rows);
    // The block is put into the gate by hand, so the total has to be set by hand too. It falls to
    // row 7 and leaves the gate in column 6, one of the pair's two starting columns.
    Cell(8, 6).SetBlock(ColorRed, QuadTypeNormal);
    Model().SetTotalQuads(1, /*check=*/false);
    Settle();
    EXPECT_EQ(Row(8), "XEEEE#XEEEX");
}

TEST_F(Settling, CreatorsFillTheirWayBeforeThePairShows) {
    Prepare({"XEEEEEEvEEX", "XEEEEEEEEEX", ">EEE0EEEE0<"});
    Game().Frames(5);
    EXPECT_FALSE(Controller().IsPairVisible());
    Settle();
    EXPECT_THAT(Row(1), testing::MatchesRegex(">[RGY]{3}0EE[RGY]E0<"));
    EXPECT_NE(Cell(1, 1).GetQuadColor(), Cell(1, 2).GetQuadColor());
    // Three blocks fill the row up to the wall in column 4 and two stack up under the creator in
    // column 7. The one on the right has a wall in front of it and makes none.
    EXPECT_EQ(Model().GetTotalQuads(), 5);
    ExpectSoundBoard();
}

TEST_F(Settling, CreatorsPushNothingAfterALoss) {
    Load({">RE0EEEEEEX"}, {.tags = {{"[moves]", 1}}});
    Drop(ColorRed, ColorRed, /*column=*/1, /*turns=*/1);
    Game().Seconds(3);
    EXPECT_EQ(Game().Count(events::kGameLost), 1);
    // The upright pair and the red below it match and empty the column, but the last move is spent
    // without a win, so the creator must not fill it again.
    EXPECT_EQ(Row(1), ">EE0EEEEEEX");
}

TEST_F(Settling, AReviveClearsTheTopAndSparesFriendlies) {
    Rows rows(7, "X###EEEEEEX");
    rows.insert(rows.begin(), {"XRFEEEEEEEX", "XMGFEEEEEEX"});
    Load(rows);
    ASSERT_EQ(Game().Count(events::kGameLost), 1);
    Controller().DestroyQuadsAboveMaxHeight();
    Controller().RespawnPairs();
    ASSERT_TRUE(Game().RunUntil([this] { return Controller().IsPairInPlay(); }));
    EXPECT_THAT(Board(), SizeIs(8));
    // The friendlies are spared but still fall: the one from row 9 comes down to row 8 and the one
    // from row 8 to row 7.
    EXPECT_EQ(Row(8), "XEFEEEEEEEX");
    EXPECT_EQ(Row(7), "X##FEEEEEEX");
    EXPECT_EQ(Model().GetMonstersDestroyed(), 1);
    ExpectSoundBoard();
}

}  // namespace
}  // namespace crumb
