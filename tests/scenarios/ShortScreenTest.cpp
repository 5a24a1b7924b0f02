#include "engine/widgets/MenuItem.h"
#include "foundation/StoreKeys.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

using ShortScreens = PlayerTest;

// A phone whose design leaves no room for the pause and back buttons above the board shrinks the board instead, and
// a finger then still lands on the block that it touches, however far from the board's foot.
TEST_F(ShortScreens, TheBoardGivesUpRoomAndAFingerStillLandsOnTheBlockThatItTouches) {
    // Column 1 stands eight blocks high, none three alike in a line.
    Rows rows(8, "XEEEEEEEEEX");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row][1] = row % 2 == 0 ? 'R' : 'G';
    }
    const LevelTextFile board = DrawLevel(rows, {{"[moves]", 5}, {"[score]", 9000}, {"[scorePercentage]", 9000}});
    for (const Vec2 window : {Vec2(800, 1280), Vec2(834, 1194), Vec2(1200, 1920)}) {
        SCOPED_TRACE(testing::PrintToString(window));
        HarnessOptions options = OnPhone(
            SavedGame{.levelsWon = 20, .more = [](SettingsStore& store) { store.SetInt(keys::HelperStock(1), 1); }});
        options.window = window;
        Start(options);
        Me().StartLevel(21, {.board = board});

        const Quad& top = *Player::Model(1).GetQuad(8, 1);
        const Quad& below = *Player::Model(1).GetQuad(7, 1);
        const QuadColors belowColor = below.GetQuadColor();
        ASSERT_NE(top.GetQuadColor(), belowColor);
        const Rect cell = top.GetSprite()->GetScreenBox();
        EXPECT_LT(cell.size.x, top.GetOriginalContentSize().x) << "the board has given up room";
        const Node* pauseButton = Game().FindPicture("Pause.png");
        ASSERT_TRUE(pauseButton) << "no pause button";
        const Rect pause = pauseButton->GetScreenBox();
        EXPECT_LT(Player::Model(1).GetQuad(kRowCount - 2, kColumnCount - 2)->GetSprite()->GetScreenBox().Top(),
                  pause.Bottom());

        Game().TapPicture("DeathTouchIcon.png");
        // Low in the cell, where a touch taken for a point on the board as it was drawn would fall in the one below.
        Game().Tap({cell.Center().x, cell.Bottom() + cell.size.y / 5});
        Game().Frames(120);
        EXPECT_FALSE(top.HoldsBlock());
        EXPECT_EQ(below.GetQuadColor(), belowColor) << "the block below was smashed instead";
        Stop();
    }
}

// A finger that follows the pair over a shrunk board takes it a column for each column that it crosses, as on any
// other board.
TEST_F(ShortScreens, ADragMovesThePairAsFarAsTheFingerGoesOverTheShrunkBoard) {
    for (const Vec2 window : {Vec2(800, 1280), Vec2(834, 1194), Vec2(1200, 1920)}) {
        SCOPED_TRACE(testing::PrintToString(window));
        HarnessOptions options = OnPhone(SavedGame{.levelsWon = 20});
        options.window = window;
        Start(options);
        Me().StartLevel(21, {.board = HopelessBoard()});
        const QuadsController& pair = Player::Controller();
        Me().WaitUntil([&] { return pair.IsPairInPlay() && pair.IsPairVisible(); }, "the pair");

        // A column is 1 / 1.125 of a cell of drag; this is a little over three of the cells as they show.
        const float cell = Player::Model(1).GetQuad(1, 1)->GetSprite()->GetScreenBox().size.x;
        const int from = pair.GetPairPlacement()[0].column;
        Game().Drag(VisibleArea().Center(), {2.7f * cell, 0});
        EXPECT_EQ(pair.GetPairPlacement()[0].column, from + 3);
        Stop();
    }
}

}  // namespace
}  // namespace crumb
