/*
 * Runs arcade games on small hand-drawn boards and checks what the rising score does to them.
 * Endless mode climbs a level for each 2500 points and changes the board, colours or speed on the
 * way, while classic mode fixes everything from its start level. The tests prepare a board, push
 * the score to or just below a threshold, and read the level, creators, monsters and drop speed
 * back from the shared model.
 */
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Arcade : public BoardTest {
protected:
    void PrepareArcade(BoardSetup::Mode mode, int startLevel, const Rows& rows = Rows(3, "XAAAAAAAAAX")) {
        Prepare(rows, {.tags = {{"[score]", 0}}, .asDrawn = false, .mode = mode, .arcadeStartLevel = startLevel});
    }
    // Resets the combo to 1 first, so that the score grows by exactly the points given.
    static void Earn(int points) {
        Model().SetScoreCombo(1);
        Model().SetScore(points, &Cell(1, 5));
    }
    static int Level() { return Model().GetArcadeModeManager()->GetCurrentLevel(); }
};

TEST_F(Arcade, EveryTwoAndAHalfThousandPointsBringAnUpgrade) {
    PrepareArcade(BoardSetup::EndlessArcade, 0);
    Earn(2499);
    EXPECT_EQ(Level(), 0);
    Earn(1);
    EXPECT_THAT(Model().GetQuadsCreator(), ElementsAre(&Cell(1, 1)));
    // The total is now 7600, past the thresholds at 5000 and 7500. Two levels are gained in one
    // call but announced once, so the label goes from 2 straight to 4.
    Earn(5100);
    EXPECT_THAT(Model().GetQuadsCreator(), ElementsAre(&Cell(1, 1), &Cell(2, 1)));
    EXPECT_EQ(Model().GetPairDropDownSpeed(), 100);
    EXPECT_THAT(Game().Payloads(events::kUpdateMovesLabel), ElementsAre("2|1", "4|1"));
    ExpectSoundBoard();
}

TEST_F(Arcade, ASpeedUpgradeReachesAPairThatIsDroppingFast) {
    PrepareArcade(BoardSetup::EndlessArcade, 2);
    Earn(2500);
    EXPECT_EQ(Controller().GetDropQuadsAtThisTime(), 70);
    Controller().SetDropQuadsAtThisTime(5);
    Earn(2500);
    // The upgrade replaces the 5 with a fraction of 125, about 8.34, so the pair keeps dropping
    // fast at the new level's pace.
    EXPECT_FLOAT_EQ(Controller().GetDropQuadsAtThisTime(), 125 * 0.0667f);
}

TEST_F(Arcade, HighStartLevelsAddRowsAndLaterLevelsOneMonsterAtATime) {
    PrepareArcade(BoardSetup::EndlessArcade, 18);
    // Three rows were drawn, so start level 18 has added two, and 19 below adds a third.
    EXPECT_THAT(Board(), SizeIs(5));
    EXPECT_EQ(Model().GetPossibleColors(), 5);
    EXPECT_EQ(Model().GetPairDropDownSpeed(), 425);
    EXPECT_THAT(Model().GetQuadsMonsters(), SizeIs(0));
    Earn(5000);
    EXPECT_THAT(Model().GetQuadsMonsters(), SizeIs(1));
    ExpectSoundBoard();

    PrepareArcade(BoardSetup::EndlessArcade, 19);
    EXPECT_THAT(Board(), SizeIs(6));
}

TEST_F(Arcade, ALevelUpInTheMiddleOfAMatchLeavesItsCreatorStanding) {
    Load({"XRRE0EEEEEX"}, {.mode = BoardSetup::EndlessArcade});
    // The landed block goes first, and the one in the creator's place third.
    Earn(2350);
    // The score stands 150 short of 2500, so it is the match itself that crosses the threshold,
    // while its blocks are still being removed.
    Model().SetScoreCombo(0);
    Drop(ColorBlack, ColorRed, /*column=*/3, /*turns=*/1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Row(1), "X>EE0EEEEEX");
    Settle();
    EXPECT_THAT(Model().GetQuadsCreator(), ElementsAre(&Cell(1, 1)));
    EXPECT_TRUE(Cell(1, 2).HoldsBlock());
    ExpectSoundBoard();
}

TEST_F(Arcade, ABlockThatFallsTowardANewCreatorStaysAboveIt) {
    Prepare({"XNEEEEEEEFX", "XEE0EEEEE0X"}, {.mode = BoardSetup::EndlessArcade});
    // The friendly in column 9 stands over a '0' cell and is collected there. Its points cross
    // 2500 while the toast in column 1 is still falling into the cell that the creator takes.
    Earn(2450);
    Settle();
    EXPECT_EQ(Cell(1, 1).GetQuadType(), QuadTypeCreator);
    EXPECT_EQ(Cell(2, 1).GetQuadColor(), ColorBlack);
    ExpectSoundBoard();
}

TEST_F(Arcade, ClassicTakesEverythingFromTheStartLevel) {
    PrepareArcade(BoardSetup::ClassicArcade, 12);
    EXPECT_THAT(Model().GetQuadsMonsters(), SizeIs(15));
    EXPECT_EQ(Model().GetMonstersObjective(), 15);
    EXPECT_FALSE(Model().GetQuadsMonsters()[0]->GetLabel()->IsVisible());
    EXPECT_EQ(Model().GetPairDropDownSpeed(), 350);
    EXPECT_EQ(Model().GetPossibleColors(), 4);
    // In endless mode this would be worth three levels.
    Earn(9000);
    EXPECT_EQ(Level(), 12);
    ExpectSoundBoard();
}

TEST_F(Arcade, ClassicAsksForNoMoreMonstersThanFit) {
    // The same start level asks for 15 on a full board, but only four blocks are drawn here.
    PrepareArcade(BoardSetup::ClassicArcade, 12, {"XAAAAEEEEEX"});
    EXPECT_EQ(Row(1), "XMMMMEEEEEX");
    EXPECT_EQ(Model().GetMonstersObjective(), 4);
}

TEST_F(Arcade, InClassicAPairHoldsTogetherAndFourMakeNoPowerUp) {
    Load({"XRRENEEEEEX"}, {.mode = BoardSetup::ClassicArcade});
    // Green lands on the toast at (1, 4), and yellow stays beside it over an empty column. Once
    // the toast is removed, both fall and must still be neighbours.
    Drop(ColorGreen, ColorYellow, /*column=*/4);
    Settle();
    EXPECT_EQ(Row(2), "XEEEGYEEEEX");
    UseHelper(HelperDeathTouchMode, 1, 4);
    Settle();
    EXPECT_EQ(Cell(1, 4).GetNeighboringQuad(), &Cell(1, 5));

    Load({"XRREEEEEEEX"}, {.tags = {{"[score]", 0}}, .mode = BoardSetup::ClassicArcade});
    Drop(ColorRed, ColorRed, /*column=*/3);
    EXPECT_EQ(Row(1), "XEEEEEEEEEX");
    // One of the four is the monster, which is worth double.
    EXPECT_EQ(Model().GetScore(), 4 * 100 + 3 * 50 + 100);
    EXPECT_GE(Game().Count(events::kGameWon), 1);
}

}  // namespace
}  // namespace crumb
