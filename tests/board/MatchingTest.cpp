/*
 * Checks the rules that turn a board into matches, falling blocks and points. The matching tests
 * ask the model for groups without removing anything, the gravity tests let the board settle and
 * compare where things end up, and the scoring tests call the model's setters directly and read
 * the events it sends. Several tests depend on the order of groups or events, not only on their
 * content.
 */
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

class Matching : public BoardTest {
protected:
    // Gives the sizes in the order in which the model returns the groups, so the expected lists
    // are ordered too.
    static std::vector<std::size_t> GroupSizes(const QuadList& through) {
        std::vector<std::size_t> sizes;
        for (const MatchGroup& group : Model().GetAndPairUpMatchingQuads(through)) {
            sizes.push_back(group.size());
        }
        return sizes;
    }
};

TEST_F(Matching, RunsFormGroups) {
    // Runs that share a cell merge, and the shared cell counts once: the L and the T are 3 + 3 - 1
    // = 5. Parallel runs of one colour that share none stay apart, as the two yellow rows do.
    const struct {
        const char* what;
        Rows rows;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"two apart", {"XRRREERRRRX"}, {3, 4}},
        {"an L", {"XREEEEEEEEX", "XREEEEEEEEX", "XRRREEEEEEX"}, {5}},
        {"a T", {"XGGGEEEEEEX", "XEGEEEEEEEX", "XEGEEEEEEEX"}, {5}},
        {"one on another", {"XYYYEEEEEEX", "XYYYEEEEEEX"}, {3, 3}},
        {"cut by a wall", {"XRRXRREEEEX"}, {}},
        {"toast and crates", {"XNNN###EEEX"}, {}},
        {"special blocks", {"XbsMICEEEEX"}, {5}},
        {"colourless up to the border", {">#F#EEE#F#<"}, {}},
    };
    for (const auto& [what, rows, sizes] : cases) {
        // Paint gives colours, in reading order, to blocks whose character names none. It makes
        // the five special blocks one red run.
        Prepare(rows, {.paint = "RRRRR"});
        EXPECT_EQ(GroupSizes(Model().GetCells()), sizes) << what;
    }
}

TEST_F(Matching, ALandingFindsOnlyTheRunsThroughItsCellsAndStartsFromThem) {
    Prepare({"XREEEEEEEEX", "XREEEEEEEEX", "XRRREEGGGEX"});
    // The red column above (1, 1) forms a run of its own but passes through neither landing cell,
    // so it stays out of the second group. Groups follow the order of the cells given, and each
    // begins with its landing cell.
    const auto groups = Model().GetAndPairUpMatchingQuads({&Cell(1, 7), &Cell(1, 3)});
    EXPECT_THAT(groups, ElementsAre(ElementsAre(&Cell(1, 7), &Cell(1, 6), &Cell(1, 8)),
                                    ElementsAre(&Cell(1, 3), &Cell(1, 2), &Cell(1, 1))));
}

using Gravity = BoardTest;

TEST_F(Gravity, FoodPowerUpsAndChameleonsFallAndTheRestHangs) {
    Prepare({"XRNsC#bMIEX", "XEEEEEEEEEX", "XEEEEEEEEEX"});
    // Without activation the call only reports that something would fall. Nothing is set in motion
    // until Settle.
    EXPECT_TRUE(Model().ActivateGravityOnFloatingQuads(/*activate=*/false));
    EXPECT_TRUE(Model().GetFallingQuads()->empty());
    Settle();
    EXPECT_EQ(Board(), (Rows{"XEEEE#bMIEX", "XEEEEEEEEEX", "XRNsCEEEEEX"}));
    EXPECT_EQ(TimesPlayed("foodSetDown.mp3"), 4);
    ExpectSoundBoard();
}

TEST_F(Gravity, AFriendlyIsCollectedOnTheFloorOrAnyOtherWall) {
    // Column 1 leads to the floor and column 3 to a '0' cell, which also collects. In column 5 the
    // friendly comes to rest on a block and stays.
    Load({"XFEFEFEEEEX", "XEE0EREEEEX"});
    EXPECT_EQ(Board(), (Rows{"XEEEEFEEEEX", "XEE0EREEEEX"}));
    EXPECT_EQ(Model().GetFriendliesAquired(), 2);
    EXPECT_EQ(Model().GetScore(), 100 + 200);
    EXPECT_EQ(Game().Count(events::kFriendlyAquiredTutorial), 2);
    ExpectSoundBoard();
}

using Scoring = BoardTest;

TEST_F(Scoring, PointsAndMovesAreAnnouncedWithThePlayersNumber) {
    Prepare({"XREEEEEEEEX"});
    Model().SetScoreCombo(3);
    Model().SetScore(50, &Cell(1, 1));
    // The argument is a change and not a new count, so 50 becomes 49. The same call in arcade mode
    // announces nothing.
    Model().SetMovesLeft(-1);
    Model().SetArcadeMode(true);
    Model().SetMovesLeft(-1);
    EXPECT_THAT(Game().Payloads(events::kUpdateScore), ElementsAre("150|1"));
    EXPECT_THAT(Game().Payloads(events::kUpdateMovesLabel), ElementsAre("49|1"));
}

TEST_F(Scoring, AScoreStopsAtTheMostThatTheEndPanelShowsWhole) {
    Prepare({"XREEEEEEEEX"});
    Model().SetScoreCombo(1'000);
    // Each round asks for 300 points times the combo, so 200 of them go far beyond the limit.
    for (int chain = 0; chain < 200; ++chain) {
        Model().SetScore(300, &Cell(1, 1));
    }
    EXPECT_EQ(Model().GetScore(), GameModel::kMostScore);
    EXPECT_EQ(Game().Payloads(events::kUpdateScore).back(), "9999999|1");
}

TEST_F(Scoring, AnalyticsHearOfAnObjectiveUntilItIsPassed) {
    Prepare({"XBPsEEEEEEX"}, {.tags = {{"[destroy_blue]", 2}}, .paint = "B"});
    for (const int column : {1, 2, 3, 1, 1}) {
        Model().SetColorDestroyed(&Cell(1, column));
    }
    // The payload is the colour's number, 4 for blue and 3 for purple. Labels go on after the two
    // blues asked for, but the second event stops there and never comes for purple, which has no
    // objective.
    EXPECT_THAT(Game().Payloads(events::kUpdateObjectivesLabel), ElementsAre("4", "3", "4", "4"));
    EXPECT_THAT(Game().Payloads(events::kObjectiveUpdated), ElementsAre("BlueQuadsDestroyed", "BlueQuadsDestroyed"));
}

TEST_F(Scoring, EachObjectiveAloneKeepsALevelFromBeingWon) {
    for (const ObjectiveInfo& objective : kObjectives) {
        PrepareFile(DrawLevel({}, {{objective.levelTag, 1}}));
        EXPECT_FALSE(Model().AreAllObjectivesMet(/*ignoreClear=*/false, /*noDispatch=*/false)) << objective.levelTag;
    }
    // An endless game is not won even with nothing left to meet. A score percentage alone, below,
    // does not hold a win back, and noDispatch keeps that answer from sending the event.
    PrepareFile(DrawLevel({}), {.mode = BoardSetup::EndlessArcade});
    EXPECT_FALSE(Model().AreAllObjectivesMet(/*ignoreClear=*/false, /*noDispatch=*/false));
    PrepareFile(DrawLevel({}, {{"[scorePercentage]", 1}}));
    EXPECT_TRUE(Model().AreAllObjectivesMet(/*ignoreClear=*/false, /*noDispatch=*/true));
    EXPECT_EQ(Game().Count(events::kGameWon), 0);
}

}  // namespace
}  // namespace crumb
