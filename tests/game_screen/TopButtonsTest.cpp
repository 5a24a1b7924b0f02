#include "game_screen/TopButtons.h"

#include "game_screen/ScreenLayout.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using TopButtonsTest = GameTest;

// A short design tries the places beside the board one after the other, and takes none that reaches out of the screen:
// here the place under a low score plate would hang below its bottom, and the place beside the plate is whole.
TEST_F(TopButtonsTest, TakeNoPlaceThatReachesBelowTheScreen) {
    Start({.window = {600, 800}});
    const Ref<Node> screen = Node::create();
    TopButtons buttons(*screen, {}, {});
    const Rect& area = VisibleArea();
    TopButtons::Room room{.board = {area.origin, {1, 1}}};
    buttons.Place(room);
    const float button = buttons.PauseButton()->GetBoundingBox().size.y;

    room.scorePlate = {{area.Right() - 2 * button, area.Bottom() + button}, {1.5f * button, button}};
    room.scoreText = room.scorePlate;
    buttons.Place(room);
    for (const MenuItem* item : {buttons.PauseButton(), buttons.BackButton()}) {
        const Rect box = item->GetBoundingBox();
        EXPECT_GE(box.Bottom(), area.Bottom() + kClearance) << testing::PrintToString(box);
        EXPECT_NEAR(box.Center().y, room.scorePlate.Center().y, 0.5f) << "beside the plate";
    }
}

}  // namespace
}  // namespace crumb
