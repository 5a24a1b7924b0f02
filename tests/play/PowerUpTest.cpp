#include "play/TutorialManager.h"
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;

class PowerUps : public BoardTest {
protected:
    // Sets a power-up off by destroying it with a helper. The strength has to be set first, as the
    // block is gone afterwards.
    void Fire(int row, int column, int strength = 1) {
        Cell(row, column).SetPowerUpStrength(strength);
        UseHelper(HelperDeathTouchMode, row, column);
        Settle();
    }
};

TEST_F(PowerUps, LongMatchesLeaveOneWhereThePairLanded) {
    // The block that turns into the power-up scores 100, 200 or 300 and each other block of the
    // match 50: four in a row give 100 + 3 * 50 = 250. In the last case a row and a column of
    // three share a block, which makes five blocks and the colour power-up.
    const struct {
        Rows before;
        int turns;
        Rows after;
        int score;
    } cases[] = {
        {{"XRREEGEEEEX"}, 0, {"XEEsEGEEEEX"}, 100 + 3 * 50},
        {{"XRREEREEEEX"}, 0, {"XEESEEEEEEX"}, 200 + 4 * 50},
        {{"XRREEEEEEEX", "XNNREEEEEEX"}, 1, {"XNN$EEEEEEX"}, 300 + 4 * 50},
    };
    for (const auto& [before, turns, after, score] : cases) {
        Load(before);
        Drop(ColorRed, ColorRed, /*column=*/3, turns);
        Settle();
        EXPECT_EQ(Board(), after);
        EXPECT_EQ(Model().GetScore(), score);
        ExpectSoundBoard();
    }
    EXPECT_EQ(TimesPlayed("powerUp.mp3"), 3);
}

TEST_F(PowerUps, AMatchBreaksIceAndTheCratesNextToIt) {
    // The pair's red lands in column 4 and matches the red ice and the red monster beside it. The
    // ice only breaks and leaves its red block, so two reds are counted, not three. The crates
    // beside the ice and above the monster go too, while the one in column 9 touches no part of
    // the match.
    Load({"XEE#EEEEEEX", "X#IMEEEEE#X"}, {.paint = "RR"});
    Drop(ColorRed, ColorBlack, /*column=*/4);
    Settle();
    EXPECT_EQ(Board(), Rows{"XEREENEEE#X"});
    EXPECT_EQ(Model().GetScore(), 50 + 4 * 100);
    EXPECT_EQ(Model().GetCratesDestroyed(), 2);
    EXPECT_EQ(Model().GetIceDestroyed(), 1);
    EXPECT_EQ(Model().GetRedsDestroyed(), 2);
    EXPECT_EQ(Model().GetMonstersDestroyed(), 1);
}

TEST_F(PowerUps, ASweepCountsACrateBeforeItScoresAndAChameleonAfterItsColor) {
    Load({"XN#CEEEEEEX"}, {.paint = "G"});
    Game().ForgetEvents();
    UseHelper(HelperRowMode, 1, 1);

    std::vector<std::string> news;
    // The order matters here, not just the totals. The running score goes 100, 300, 500; the crate
    // is counted before its 200 are added, the chameleon after its colour, and the last score is
    // sent again unchanged.
    for (const auto& [name, payload] : Game().Events()) {
        if (name == events::kUpdateScore || name == events::kUpdateObjectivesLabel) {
            news.push_back(payload);
        }
    }
    EXPECT_THAT(news,
                ElementsAre("100|1", std::to_string(ObjectiveBlacks), std::to_string(ObjectiveCrates), "300|1", "500|1",
                            std::to_string(ObjectiveGreens), std::to_string(ObjectiveChameleon), "500|1"));
}

TEST_F(PowerUps, EachSweptBlockCountsForItsColorAndItsKind) {
    Load({"XYPYPbYPbCX"}, {.paint = "BPY"});
    UseHelper(HelperRowMode, 1, 1);
    // Three plain yellows and the yellow chameleon make four; three plain purples and the purple
    // bubble make four as well.
    EXPECT_EQ(Model().GetYellowsDestroyed(), 4);
    EXPECT_EQ(Model().GetPurplesDestroyed(), 4);
    EXPECT_EQ(Model().GetBluesDestroyed(), 1);
    EXPECT_EQ(Model().GetBlacksDestroyed(), 0);
    EXPECT_EQ(Model().GetBubblesDestroyed(), 2);
    EXPECT_EQ(Model().GetChameleonDestroyed(), 1);
}

TEST_F(PowerUps, ALineClearsItsRowOrItsColumn) {
    Load({"XE#EEEEEEEX", "X#s#EEEEEEX"});
    Fire(1, 2);
    // The line may run either way. Along the row it leaves the crate above, which does not fall;
    // along the column it leaves the two crates at its sides.
    EXPECT_THAT(Board(), AnyOf(Rows{"XE#EEEEEEEX", "XEEEEEEEEEX"}, Rows{"X#E#EEEEEEX"}));
}

TEST_F(PowerUps, ASweepPassesWallsAndFriendliesAndStopsAtABlockedCell) {
    Load({"XEEEE#EEEEX", "XN0NEsFXNNX", "X#0#E##X##X"});
    // At strength 2 the line takes its row and its column. Going left it stops at the 0, so the
    // burnt toast in column 1 survives; going right it passes the friendly and the X and still
    // clears columns 8 and 9.
    Fire(2, 5, /*strength=*/2);
    EXPECT_EQ(Board(), (Rows{"XN0EEEFXEEX", "X#0#EE#X##X"}));
    EXPECT_EQ(Model().GetScore(), 2 * 100 + 5 * 200);
}

TEST_F(PowerUps, AnExplosionTakesALineAndASquare) {
    Rows rows(7, "X#########X");
    rows[3] = "X####S####X";
    for (const auto& [strength, square] : {std::pair{1, 3}, std::pair{2, 5}}) {
        Load(rows);
        Fire(4, 5, strength);
        // The square holds square * square - 1 crates, as the power-up fills its middle. The line
        // adds what sticks out of the square in a row of 9 or a column of 7: at strength 1 that is
        // 8 + 6 or 8 + 4.
        EXPECT_THAT(Model().GetCratesDestroyed() - (square * square - 1), AnyOf(9 - square, 7 - square));
        EXPECT_EQ(Game().Payloads(events::kScreenShake).back(), "5");
        EXPECT_EQ(Game().FindPicture("Blam_11.png"), nullptr);
        ExpectSoundBoard();
    }
}

TEST_F(PowerUps, TwoInAMatchAreDoubledAndLeaveNoStrengthBehind) {
    Load({"X##EEEEEEEX", "XssEEEEEE#X"}, {.paint = "RR"});
    Drop(ColorRed, ColorBlack, /*column=*/3);
    // The strengths are read before the board settles, while the matched blocks are still there.
    // The plain red of the match keeps strength 1.
    EXPECT_EQ(Cell(1, 1).GetPowerUpStrength(), 2);
    EXPECT_EQ(Cell(1, 3).GetPowerUpStrength(), 1);
    Settle();
    EXPECT_EQ(Board(), Rows{});
    // Each of the two fires along its row and its column.
    EXPECT_EQ(TimesPlayed("fire.mp3"), 4);
    ExpectSoundBoard();
}

TEST_F(PowerUps, TheColourOneWaitsForItsFountainAndFiresOnce) {
    Load({"X$GRGbGRG#X"}, {.paint = "RR"});
    UseHelper(HelperDeathTouchMode, 1, 1);
    Game().Seconds(1);
    // A second later nothing has been taken yet and no new pair has come; both wait for the
    // fountain.
    EXPECT_EQ(Row(1), "X$GRGbGRG#X");
    EXPECT_FALSE(Controller().IsPairInPlay());
    ASSERT_TRUE(Game().RunUntil([] { return Row(1) == "XEGEGEGEG#X"; }));
    Game().Seconds(0.5f);
    EXPECT_TRUE(Controller().IsPairInPlay()) << "nothing is left in the queue";
    // 300 for the power-up, 100 for each plain red and 200 for the red bubble.
    EXPECT_EQ(Model().GetScore(), 300 + 2 * 100 + 200);
    ExpectSoundBoard();
}

TEST_F(PowerUps, ADoubledColourOneMakesThreeMore) {
    Load({"X$GRGRGRGRX"}, {.paint = "R"});
    Cell(1, 1).SetPowerUpStrength(2);
    UseHelper(HelperDeathTouchMode, 1, 1);
    Game().Seconds(1);
    // The colour power-up itself and the three it has made out of red blocks, counted before they
    // go off.
    EXPECT_THAT(Model().GetPowerupQuads(), SizeIs(4));
    Settle();
    EXPECT_THAT(Model().GetAllQuadsOfThisColor(ColorRed), SizeIs(0));
    ExpectSoundBoard();
}

TEST_F(PowerUps, ANewLevelCancelsAColourOneThatIsGoingOff) {
    Load({"X$GREEEEEEX"}, {.paint = "R"});
    UseHelper(HelperDeathTouchMode, 1, 1);
    Game().Seconds(1);
    // The new board has reds in the same columns, so an effect left over from the old one would
    // remove them.
    Load({"XRGREEEEEEX"});
    Game().Seconds(2);
    EXPECT_EQ(Row(1), "XRGREEEEEEX");
    EXPECT_TRUE(Controller().IsPairInPlay());
}

using Helpers = BoardTest;

TEST_F(Helpers, EachActsOnTheTappedCellAndReportsItsNumber) {
    const Rows board{"XG#EEEEEEEX", "XR#YEEEEEEX"};
    const struct {
        TutorialState mode;
        int column;
        Rows after;
        int score;
        int crates;
        const char* number;
    } cases[] = {
        {HelperDeathTouchMode, 2, {"XG#EEEEEEEX", "XREYEEEEEEX"}, 100, 1, "1"},
        {HelperRowMode, 1, {"XE#EEEEEEEX", "XGEEEEEEEEX"}, 100 + 200 + 100, 1, "2"},
        {HelperRowMode, 2, {"XE#EEEEEEEX", "XGEEEEEEEEX"}, 100 + 200 + 2 * 100, 1, "2"},
        {HelperColumnMode, 2, {"XGEEEEEEEEX", "XREYEEEEEEX"}, 100 + 2 * 200, 2, "3"},
        {HelperColumnMode, 7, board, 0, 0, "0"},
    };
    for (const auto& [mode, column, after, score, crates, number] : cases) {
        Load(board);
        const ColorPair next = Controller().GetNextQuadColors();
        UseHelper(mode, 1, column);
        Settle();
        EXPECT_EQ(Board(), after);
        EXPECT_EQ(Model().GetScore(), score);
        EXPECT_EQ(Model().GetCratesDestroyed(), crates);
        EXPECT_EQ(Game().Payloads(events::kUpdateHelperLabels).back(), number);
        // A helper costs no move and draws no new pair, and the tap that aims it does not turn the
        // waiting one.
        EXPECT_EQ(Model().GetMovesLeft(), 50);
        EXPECT_EQ(Controller().GetNextQuadColors(), next);
        EXPECT_EQ(Controller().GetPairPlacement()[0].side, PairSideLeft);
        ExpectSoundBoard();
    }
}

TEST_F(Helpers, TheShuffleRecoloursTheFoodAndATapOffTheBoardWaits) {
    // Purple and blue are not among the colours the shuffle deals here, so a row of only R, G and
    // Y proves that all six blocks were recoloured. The burnt toast and the crate keep their
    // places.
    Load({"XPBPBPBN#EX"});
    Controller().GetTutorialManager()->TutorialHelper("", HelperShuffleMode, /*fontSize=*/12, /*hideSkip=*/true);
    // A tap just above the screen's lower edge hits no cell and must leave the helper armed.
    Game().Tap(Vec2(VisibleArea().Center().x, VisibleArea().Bottom() + 2));
    EXPECT_EQ(Controller().GetTutorialManager()->GetTutorialState(), HelperShuffleMode);
    Game().Tap(*Cell(1, 1).GetSprite());
    EXPECT_THAT(Row(1), testing::MatchesRegex("X[RGY]{6}N#EX"));
    EXPECT_THAT(Game().Payloads(events::kAnalyticsHelperUsed), ElementsAre("4"));
}

}  // namespace
}  // namespace crumb
