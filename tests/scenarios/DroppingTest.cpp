#include "support/PlayerTest.h"

namespace crumb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The player's drop carries every test of play and the benchmark of a frame: it waits for the landing, or for the end
// of the level, and for nothing else.
class Dropping : public PlayerTest {
protected:
    /// Nothing that lands on it ends the level.
    static LevelTextFile OpenBoard() {
        return DrawLevel({"XRREEEEGYGX"}, {{"[moves]", 9}, {"[score]", 9000}, {"[scorePercentage]", 9000}});
    }
};

TEST_F(Dropping, ReadsTheScreenOnlyOnceThePairStandsStill) {
    Start(OnPhone(SavedGame{.levelsWon = 3}));
    Me().StartLevel(4, {.board = OpenBoard()});
    const int before = Game().ScreenWalks();
    Me().Drop(ColorGreen, ColorYellow, /*column=*/5);
    Me().Drop(ColorBlue, ColorPurple, /*column=*/7);
    EXPECT_EQ(Game().ScreenWalks(), before) << "a frame of falling costs the harness a walk over the screen";
    EXPECT_EQ(Player::Model().GetMovesLeft(), 7);
}

TEST_F(Dropping, APairThatStopsInTheAirIsAFault) {
    HarnessOptions options = OnPhone(SavedGame{.levelsWon = 3});
    // As the end of a level holds the pair, but with the level going on.
    bool stopMidway = false;
    options.afterFrame = [&stopMidway] {
        if (!stopMidway) {
            return;
        }
        QuadsController& controller = Player::Controller();
        if (controller.IsPairInPlay() && controller.GetPairPlacement()[0].row < kHighestAllowedRow) {
            controller.ToggleTickState(false);
        }
    };
    Start(options);
    Me().StartLevel(4, {.board = OpenBoard()});
    stopMidway = true;
    EXPECT_THAT([this] { Me().Drop(ColorGreen, ColorYellow, /*column=*/5); },
                ThrowsMessage<std::runtime_error>(HasSubstr("waited in vain for the landing")));
}

}  // namespace
}  // namespace crumb
