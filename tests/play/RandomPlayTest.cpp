/*
 * Plays generated boards with random steering, drops and helpers and checks the rules that must
 * hold whenever a board is at rest. The test parameter seeds both the generator here and the clock
 * of the game, so a failing seed can be run again by itself. Each turn plays, settles and then
 * compares the board with the state recorded after loading, and a failure prints the board before
 * and after the turn.
 */
#include <random>

#include "support/BoardTest.h"

namespace crumb {
namespace {

constexpr int kBoardsPerSeed = 60;
constexpr int kTurnsPerBoard = 25;

/// Plays generated boards of every kind of block with random moves and helpers, and checks each board at rest.
class LongRandomPlay : public BoardTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { StartBoard({.clock = GetParam(), .record = false}); }

    // Both ends are included, and high must not be below low: with high = low - 1 the remainder
    // would be taken by zero.
    int Between(int low, int high) { return low + static_cast<int>(m_random() % (high - low + 1)); }
    char OneOf(std::string_view symbols) { return symbols[m_random() % symbols.size()]; }

    // About one inner cell in three gets a special symbol. Repeated letters in the strings act as
    // weights, so one side cell in ten is a creator instead of a wall.
    Rows MakeBoard() {
        Rows rows(Between(2, 7));
        for (std::string& row : rows) {
            row = OneOf("XXXXXXXXX>");
            for (int column = 1; column < kColumnCount - 1; ++column) {
                row += Between(0, 2) == 0 ? OneOf("NX0UUU##FFbbbMMIICCsS$") : OneOf("AAAAAAAAAAAAAAAAAAAAAAAEEEEEEEEv");
            }
            row += OneOf("XXXXXXXXX<");
        }
        return rows;
    }

    BoardSetup MakeSetup() {
        // Both -1 and 0 end up as mode 0, which makes it twice as likely as each of the other two.
        const auto mode = static_cast<BoardSetup::Mode>(std::max(Between(-1, 2), 0));
        return {.tags = {{"[possibleColors]", Between(3, 5)}},
                .asDrawn = false,
                .mode = mode,
                .arcadeStartLevel = Between(0, 1) * Between(0, 20),
                .levelId = 20,
                .starter = Between(0, 3)};
    }

    void PlayTurn() {
        // One turn in six uses a helper. The modes are drawn as a range of numbers, so the first
        // and the last helper must stay at its ends.
        if (Between(0, 5) == 0) {
            UseHelper(static_cast<TutorialState>(Between(HelperDeathTouchMode, HelperShuffleMode)), Between(1, 6),
                      Between(1, 9));
            return;
        }
        Steer(Between(1, 9), Between(0, 3));
        // The pair can be out of play by the time it has been steered, and then there is nothing
        // left to land.
        if (Controller().IsPairInPlay()) {
            Land();
        }
    }

    /// Only a gate may turn into a wall, and a creator is there for good.
    static void ExpectWallsAsLoaded(const Rows& loaded) {
        for (const Quad* cell : Model().GetCells()) {
            // Indexed by row number from the bottom, unlike the drawings, whose first string is
            // the top row.
            const char symbol = loaded[cell->GetRow()][cell->GetColumn()];
            const bool wasCreator = std::string_view("<>v").find(symbol) != std::string_view::npos;
            const bool isCreator = cell->GetQuadType() == QuadTypeCreator;
            if (wasCreator) {
                EXPECT_TRUE(isCreator);
            } else if (symbol != 'U' && !isCreator) {
                EXPECT_EQ(cell->IsWall(), symbol == 'X' || symbol == '0');
            }
        }
    }

private:
    std::mt19937 m_random{static_cast<unsigned>(GetParam())};
};

TEST_P(LongRandomPlay, TheBoardIsSoundWheneverItRests) {
    for (int board = 0; board < kBoardsPerSeed; ++board) {
        Prepare(MakeBoard(), MakeSetup());
        // Read back from the game, because the generated rows are not used exactly as drawn.
        Rows loaded;
        for (int row = 0; row < kRowCount; ++row) {
            loaded.push_back(Row(row));
        }
        for (int turn = 0; turn < kTurnsPerBoard && !IsOver(); ++turn) {
            const Rows before = Board();
            // The first turn makes no move, so the board is also checked as it was loaded.
            if (turn > 0) {
                PlayTurn();
            }
            Settle();
            ExpectSoundBoard();
            ExpectWallsAsLoaded(loaded);
            // The checks above do not stop the test by themselves. This ends it at the first bad
            // turn, before later turns bury the cause.
            ASSERT_FALSE(HasFailure()) << "board " << board << ", turn " << turn << ": from "
                                       << testing::PrintToString(before) << " to " << testing::PrintToString(Board());
        }
    }
}

// The end of the range is excluded: seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, LongRandomPlay, testing::Range(1, 5));

}  // namespace
}  // namespace crumb
