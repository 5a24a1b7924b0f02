#include "monkey/Watch.h"

#include <algorithm>
#include <stdexcept>

#include "support/PlayerTest.h"

namespace crumb::monkey {
namespace {

using Watching = PlayerTest;

// The watch looks for the boards' controllers where they must stand, in the board's layer with the cells, and says so
// when one has strayed from there: a check of the pair that quietly found no controller would check nothing.
// With two boards, one controller that stays in the layer must not vouch for the other.
TEST_F(Watching, FindsABoardsControllerOnlyInTheBoardsLayer) {
    for (const int strayPlayer : {1, 2}) {
        if (strayPlayer == 1) {
            Start(OnPhone(SavedGame{.levelsWon = 20}));
            Me().StartLevel(21, {.board = HopelessBoard()});
        } else {
            Start(OnComputer(SavedGame{.levelsWon = 20}));
            Me().StartArcade({.players = 2});
        }
        Tally tally;
        Watch watch(tally);
        watch.Attach(Game());
        EXPECT_NO_THROW(watch.CheckClosely()) << "player " << strayPlayer;

        QuadsController& controller = Player::Controller(strayPlayer);
        Node& layer = *controller.GetParent();
        const Ref<Node> kept = *std::ranges::find(layer.GetChildren(), &controller, &Ref<Node>::get);
        controller.RemoveFromParent();
        layer.GetParent()->AddChild(kept);
        EXPECT_THAT([&] { watch.CheckClosely(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("not in the board's layer")))
            << "player " << strayPlayer;
        Stop();
    }
}

}  // namespace
}  // namespace crumb::monkey
