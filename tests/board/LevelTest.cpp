/*
 * Feeds level text to the loader and checks the board, counts and objectives that come out.
 * DrawLevel turns rows and tags into the lines of a level file, PrepareFile loads such lines, and
 * Prepare goes straight from rows and a setup to a loaded board. The first suite covers levels
 * that can be read and the static checks that judge a file before it is loaded. The second covers
 * damaged or extreme input, where loading has to end with a playable board or leave the old one as
 * it was.
 */
#include "support/BoardTest.h"

namespace crumb {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Levels = BoardTest;

TEST_F(Levels, EveryCharacterAndTagIsRead) {
    const Rows rows{"XEEEEvEEEEX", ">sS$#FbMIC<", "XRGYPBN0UEX"};
    Tags tags{{"[moves]", 21}, {"[scorePercentage]", 900}, {"[possibleColors]", 5}};
    const std::pair<const char*, std::function<int(const GameModel&)>> objectives[] = {
        {"[score]", &GameModel::GetScoreObjective},
        {"[clear]", &GameModel::GetClearObjective},
        {"[crate]", &GameModel::GetCratesObjective},
        {"[ice]", &GameModel::GetIceObjective},
        {"[bubble]", &GameModel::GetBubblesObjective},
        {"[monster]", &GameModel::GetMonstersObjective},
        {"[friendly]", &GameModel::GetFriendliesObjective},
        {"[chameleon]", &GameModel::GetChameleonObjective},
        {"[destroy_red]", &GameModel::GetDestroyRedsObjective},
        {"[destroy_green]", &GameModel::GetDestroyGreensObjective},
        {"[destroy_yellow]", &GameModel::GetDestroyYellowsObjective},
        {"[destroy_purple]", &GameModel::GetDestroyPurplesObjective},
        {"[destroy_blue]", &GameModel::GetDestroyBluesObjective},
        {"[destroy_black]", &GameModel::GetDestroyBlacksObjective},
    };
    // Each tag gets a value of its own, from 100 to 113, so a tag read into the wrong objective
    // shows up.
    for (int i = 0; i < std::ssize(objectives); ++i) {
        tags.emplace_back(objectives[i].first, 100 + i);
    }
    PrepareFile(DrawLevel(rows, tags));

    EXPECT_EQ(Board(), rows);
    // Nine come from the middle row, which is all of it but the two creators at its ends, and six
    // from R, G, Y, P, B and N below. Walls, creators, the gate and empty cells do not count.
    EXPECT_EQ(Model().GetTotalQuads(), 15);
    EXPECT_EQ(Model().GetMovesLeft(), 21);
    EXPECT_EQ(Model().GetScoreObjectivePercentage(), 900);
    EXPECT_EQ(Model().GetPossibleColors(), 5);
    for (int i = 0; i < std::ssize(objectives); ++i) {
        EXPECT_EQ(objectives[i].second(Model()), 100 + i) << objectives[i].first;
    }
    ExpectSoundBoard();
}

TEST_F(Levels, AFileMustDrawARowOfGridAndAskForAnObjectiveThatCanBeMet) {
    const Rows rows{"XRREEEEGYGX"};
    LevelTextFile blankGrid = DrawLevel(rows, {{"[destroy_red]", 3}});
    // Blanks the drawn rows but keeps the tags after them, so the file still asks for something
    // without drawing a board.
    std::fill(blankGrid.begin() + 1, blankGrid.begin() + kRowCount, "");
    struct Case {
        LevelTextFile file;
        // Whether the file has at least one usable row of the grid.
        bool drawsABoard;
        // Whether the file sets an objective and each one it sets can be reached.
        bool asks;
    };
    // A score percentage, a zero or a negative value is no objective, and of a repeated tag the
    // first counts. A colour can be asked for freely if the colour count includes it: purple needs
    // 4, blue needs 5, and without the tag only red and green are in. Other colours must be drawn
    // in the grid often enough. In XBBBEBEBEGX the three blues in a row do not count, which leaves
    // two, so asking for 2 passes and 3 fails. One objective out of reach spoils the file even
    // beside a score that can be met.
    const Case cases[] = {
        {DrawLevel(rows, {{"[moves]", 5}, {"[destroy_red]", 3}}), true, true},
        {DrawLevel(rows, {{"[clear]", 1}}), true, true},
        {{}, false, false},
        {LevelTextFile(kRowCount, "XRRX"), false, false},
        {blankGrid, false, true},
        {DrawLevel(rows, {{"[moves]", 5}, {"[scorePercentage]", 100}}), true, false},
        {DrawLevel(rows, {{"[score]", 0}, {"[crate]", -4}}), true, false},
        {DrawLevel(rows, {{"[destroy_red]", 0}, {"[destroy_red]", 3}}), true, false},
        {DrawLevel(rows, {{"[destroy_red]", 3}, {"[destroy_red]", 0}}), true, true},
        {DrawLevel(rows, {{"[possibleColors]", 3}, {"[destroy_blue]", 3}}), true, false},
        {DrawLevel(rows, {{"[possibleColors]", 4}, {"[destroy_blue]", 3}}), true, false},
        {DrawLevel(rows, {{"[possibleColors]", 5}, {"[destroy_blue]", 3}}), true, true},
        {DrawLevel(rows, {{"[possibleColors]", 9}, {"[destroy_blue]", 3}}), true, true},
        {DrawLevel(rows, {{"[possibleColors]", 3}, {"[destroy_purple]", 3}, {"[destroy_black]", 2}}), true, false},
        {DrawLevel(rows, {{"[possibleColors]", 3}, {"[score]", 100}, {"[destroy_blue]", 3}}), true, false},
        {DrawLevel({"XRRBEEEGYGX"}, {{"[possibleColors]", 3}, {"[score]", 100}, {"[destroy_blue]", 1}}), true, true},
        {DrawLevel(rows, {{"[destroy_blue]", 3}}), true, false},
        {DrawLevel(rows, {{"[destroy_yellow]", 1}}), true, true},
        {DrawLevel(rows, {{"[destroy_yellow]", 2}}), true, false},
        {DrawLevel(rows, {{"[destroy_green]", 9}}), true, true},
        {DrawLevel(rows, {{"[possibleColors]", 3}, {"[possibleColors]", 5}, {"[destroy_blue]", 3}}), true, false},
        {DrawLevel(rows, {{"[possibleColors]", 4}, {"[destroy_purple]", 3}}), true, true},
        {DrawLevel({"XRRBEEEGYGX"}, {{"[possibleColors]", 3}, {"[destroy_blue]", 1}}), true, true},
        {DrawLevel({"XRRBEEEGYGX"}, {{"[possibleColors]", 3}, {"[destroy_blue]", 5}}), true, false},
        {DrawLevel({"XRREEEEGYGXB"}, {{"[possibleColors]", 3}, {"[destroy_blue]", 1}}), true, false},
        {DrawLevel({"BRREEEEGYGB"}, {{"[possibleColors]", 3}, {"[destroy_blue]", 2}}), true, true},
        {DrawLevel({"XBBBEBEBEGX"}, {{"[possibleColors]", 3}, {"[destroy_blue]", 3}}), true, false},
        {DrawLevel({"XBBBEBEBEGX"}, {{"[possibleColors]", 3}, {"[destroy_blue]", 2}}), true, true},
        {DrawLevel({"XBEEEEEEEEX", "XBEEEEEEEEX", "XBEEEEEEEEX"}, {{"[possibleColors]", 4}, {"[destroy_blue]", 1}}),
         true, false},
    };
    for (const auto& [file, drawsABoard, asks] : cases) {
        // Prints the whole file on failure, since the cases have no names.
        SCOPED_TRACE(testing::PrintToString(file));
        EXPECT_EQ(GameModel::DrawsABoard(file), drawsABoard);
        EXPECT_EQ(GameModel::AsksForAnObjective(file), asks);
    }
}

TEST_F(Levels, AFreshBoardHasNoMatch) {
    Prepare({"XAAAAAAAAAX", "XbbbMMMIIIX", "XAAAAAAAAAX", "XRRRGGGYYYX"}, {.asDrawn = false});
    // Avoiding matches may change colours but not kinds, so the bubbles, monsters and ice stay
    // where they were drawn.
    EXPECT_EQ(Row(3), "XbbbMMMIIIX");
    ExpectSoundBoard();
}

TEST_F(Levels, AStarterInAnEmptyCellCountsAsABlock) {
    // Column 5 is the only one with cells a block can enter, so the starter has to be there, and
    // it is the one block on the board.
    Prepare(Rows(8, "X0000E0000X"), {.starter = QuadTypeExplosionPowerUp});
    ASSERT_THAT(Model().GetPowerupQuads(), SizeIs(1));
    EXPECT_EQ(Model().GetPowerupQuads()[0]->GetQuadType(), QuadTypeExplosionPowerUp);
    EXPECT_EQ(Model().GetPowerupQuads()[0]->GetColumn(), 5);
    EXPECT_EQ(Model().GetTotalQuads(), 1);
}

TEST_F(Levels, TheShuffleKeepsIceAndChameleons) {
    Prepare({"XICIC#NbMsX"});
    Model().RandomizeColorOfAllQuads();
    EXPECT_EQ(Row(1), "XICIC#NbMsX");
    // The ice is a picture of its own over the block, so the row's text alone would not show one
    // lost or doubled.
    EXPECT_THAT(Game().FindPictures("square_ice.png"), SizeIs(2));
    ExpectSoundBoard();
}

TEST_F(Levels, TwoPlayersGetTheSameBoardTwelveCellsApart) {
    Screen().AddSecondPlayer();
    const LevelTextFile level = DrawLevel(Rows(4, "XAAAAAAAAAX"));
    PrepareFile(level);
    // Moves the clock on between the two loads. The second board can then not match just because
    // both loads read the same time; it has to come from the first board's time, which is passed
    // in below.
    Game().JumpClock(5);
    Model(2).SetCurrentLevelTextFile(level);
    Model(2).LoadLevel(/*starterPowerUp=*/0, Model(1).GetLastTime());

    EXPECT_EQ(BoardText(Model(2)), Board());
    // A board is eleven cells wide, so twelve leaves a gap of one cell between the two.
    EXPECT_NEAR(Model(2).GetQuad(1, 1)->GetSprite()->X() - Cell(1, 1).GetSprite()->X(),
                12 * Cell(1, 1).GetOriginalContentSize().x, 0.01);
}

using BadLevels = BoardTest;

TEST_F(BadLevels, TagsThatAreMisspeltOrLackAValueReadNothing) {
    LevelTextFile lines = DrawLevel({});
    // "abc" is no number, the space after [crate] spoils the tag, and [score] ends the file
    // without a value. The [ice] between them must still be read.
    lines.insert(lines.end(), {"[moves]", "abc", "[crate] ", "4", "[ice]", "2", "[score]"});
    PrepareFile(lines);
    EXPECT_EQ(Model().GetMovesLeft(), 0);
    EXPECT_EQ(Model().GetCratesObjective(), 0);
    EXPECT_EQ(Model().GetIceObjective(), 2);
    EXPECT_EQ(Model().GetScoreObjective(), 0);
}

TEST_F(BadLevels, OddLinesAndShortFilesLeaveTheirCellsAlone) {
    Prepare({"XRGYRGYRGYX", "XGYRGYRGYRX"});
    // These lines are loaded over the board above. The unknown x and the missing rest of the first
    // line keep the old G, Y and R cells, and what goes beyond the eleventh character of the
    // second is dropped.
    PrepareFile(DrawLevel({"XNx", "XNNNNNNNNNXRRRR"}));
    const Rows expected{"XNGYRGYRGYX", "XNNNNNNNNNX"};
    EXPECT_EQ(Board(), expected);

    LevelTextFile fourteenLines = DrawLevel({});
    fourteenLines.resize(14);
    for (const LevelTextFile& lines : {fourteenLines, LevelTextFile{}}) {
        PrepareFile(lines);
        EXPECT_EQ(Board(), expected);
    }
    // There is nothing to compare here: the load only has to get through an empty file at a high
    // start level.
    PrepareFile({}, {.mode = BoardSetup::ClassicArcade, .arcadeStartLevel = 20});
}

TEST_F(BadLevels, TheColourCountStaysWithinTwoToFive) {
    Prepare({"XAAAAAAAAAX"}, {.tags = {{"[possibleColors]", 0}}});
    EXPECT_EQ(Model().GetPossibleColors(), 2);
    // Neither the tag's 9 nor a start level of 15 may take the count above 5.
    Prepare({}, {.tags = {{"[possibleColors]", 9}}, .mode = BoardSetup::EndlessArcade, .arcadeStartLevel = 15});
    EXPECT_EQ(Model().GetPossibleColors(), 5);
}

TEST_F(BadLevels, LoadingGivesUpOnWhatCannotBeDone) {
    // Crates fill every cell between the walls, so the starter finds no place and is left out.
    Prepare(Rows(8, "X#########X"), {.starter = QuadTypeLinePowerUp});
    EXPECT_THAT(Model().GetPowerupQuads(), IsEmpty());

    // Two colours leave little room to avoid matches on a full grid. Loading must still end with
    // all 12 rows of 11 cells filled, and the test does not ask that no run remains.
    Prepare(Rows(12, "AAAAAAAAAAA"), {.tags = {{"[possibleColors]", 2}}, .asDrawn = false});
    EXPECT_EQ(Model().GetTotalQuads(), 132);
}

TEST_F(BadLevels, NothingLeavesTheGridThroughAnOpenBorder) {
    LevelTextFile lines = DrawLevel(Rows(12, "EEEEEEEEEEE"), {{"[moves]", 9}, {"[score]", 9999}});
    // This line becomes row 0, the bottom border, which normally is a wall.
    lines[13] = "EEEEFEEEEEM";
    PrepareFile(lines);
    Settle();
    // Columns run from 0 to 10, so these drops aim past both edges and have to end up inside. The
    // two on the left stack in columns 0 and 1.
    for (const int column : {-3, -3, 12}) {
        Drop(ColorBlack, ColorBlack, column);
        Settle();
    }
    // Whether column 9 still holds toast depends on which block the monster ate. Six blocks were
    // dropped and one eaten, which with the monster makes the 6 below.
    EXPECT_THAT(Row(0), testing::MatchesRegex("NNE{7}[NE]M"));
    EXPECT_EQ(Model().GetTotalQuads(), 6) << "the monster, and all the toast but what it ate";
    ExpectSoundBoard();
}

TEST_F(BadLevels, APairThatComesInOverWallsLeavesNoBlockInThem) {
    // Columns 5 and 6 are walls right up to row 11, and a block written into them would replace an
    // X in that row.
    Load(Rows(11, "XEEEEXXEEEX"));
    PassTurn(5);
    EXPECT_EQ(Row(11), "XEEEEXXEEEX");
    ExpectSoundBoard();
}

TEST_F(BadLevels, CreatorsThatMatchEachOthersFoodStillLetThePlayerMove) {
    Prepare({"XvvvEEEEEEX", "XEEEEEEEEEX"}, {.tags = {{"[possibleColors]", 2}}});
    // All three creators stand side by side with the same last colour and two colours to choose
    // from, so their food can keep matching. Settling must still come to an end and hand over a
    // pair.
    for (Quad* creator : Model().GetQuadsCreator()) {
        creator->SetLastQuadColorSpawned(ColorRed);
    }
    Settle();
    EXPECT_TRUE(Controller().IsPairInPlay());
}

}  // namespace
}  // namespace crumb
