#include <gmock/gmock.h>

#include <algorithm>

#include "board/Objectives.h"
#include "foundation/ScreenClasses.h"
#include "support/PlayerTest.h"

namespace crumb {
namespace {

using BoardPlaceTest = PlayerTest;

/// One window shape at the resolutions that load each size of pictures, the first of which the others must match.
struct Shape {
    const char* name;
    std::vector<Vec2> windows;
    bool computer = false;
};

/// A box as shares of the part of the window that the game fills.
Rect ShareOf(const Rect& box) {
    const Rect& area = VisibleArea();
    return {(box.origin - area.origin) / area.size, box.size / area.size};
}

struct Look {
    /// The cells that blocks can take, on player 1's board.
    Rect board;
    Rect heightLine;
    float cellWidth = 0;
    /// The pictures of a cell's size on the top bar: the goals and the next pair.
    std::vector<Rect> icons;
};

bool IsCellIcon(const std::string& picture) {
    return picture == "square_black.png" || std::ranges::any_of(kObjectives, [&](const ObjectiveInfo& objective) {
               return objective.icon && picture == objective.icon;
           });
}

Look LookAtTheBoard(const Harness& game) {
    const GameModel& model = Player::Model(1);
    const Rect low = model.GetQuad(1, 1)->GetSprite()->GetScreenBox();
    const Rect high = model.GetQuad(kRowCount - 2, kColumnCount - 2)->GetSprite()->GetScreenBox();
    const Node* line = game.FindPicture("maxHeightGamePlay.png");
    Look look{.board = ShareOf({low.origin, high.origin + high.size - low.origin}),
              .heightLine = line ? ShareOf(line->GetScreenBox()) : Rect{},
              .cellWidth = low.size.x};
    for (const Node* node : game.NodesOnScreen()) {
        if (IsCellIcon(PictureOf(*node)) && node->GetScreenBox().Bottom() > high.Top()) {
            look.icons.push_back(ShareOf(node->GetScreenBox()));
        }
    }
    return look;
}

// A phone of one shape shows one board at every resolution: its pictures differ in pixels, not in what the player
// sees. Res_Med's cells, and the icons drawn a cell in size, are a larger share of their pictures' width than the other
// classes' are.
TEST_F(BoardPlaceTest, EveryResolutionOfAShapeShowsTheBoardItsHeightLineAndTheTopBarsIconsInOnePlace) {
    const Shape shapes[] = {
        {"16:9", {{540, 960}, {720, 1280}, {1080, 1920}, {1440, 2560}}},
        {"16:10", {{800, 1280}, {1200, 1920}, {1600, 2560}}},
        {"4:3", {{600, 800}, {900, 1200}, {1536, 2048}}},
        {"3:2", {{600, 900}, {1000, 1500}, {1400, 2100}}},
        {"5:3", {{480, 800}, {1200, 2000}}},
        {"20:9", {{720, 1600}, {1080, 2400}, {1440, 3200}}},
        {"computer", {{1280, 720}, {1920, 1080}, {2560, 1440}}, /*computer=*/true},
    };
    /// Under a pixel of a 1080 pixels wide screen.
    constexpr float kShareTolerance = 0.0009f;
    for (const Shape& shape : shapes) {
        std::optional<Look> first;
        for (const Vec2 window : shape.windows) {
            const SavedGame saved{.levelsWon = 20};
            HarnessOptions options = shape.computer ? OnComputer(saved) : OnPhone(saved);
            options.window = window;
            Start(options);
            Me().StartLevel(17);
            const Look look = LookAtTheBoard(Game());
            const std::string where = std::string(shape.name) + " at " + std::to_string(int(window.x)) + " x " +
                                      std::to_string(int(window.y));
            ASSERT_GT(look.heightLine.size.x, 0) << where << ": no height line";
            if (!first) {
                first = look;
            }
            // Each edge within what the pictures' rounding to whole pixels moves it.
            const auto near = [&](const Rect& a, const Rect& b) {
                return std::max({std::abs(a.Left() - b.Left()), std::abs(a.Right() - b.Right()),
                                 std::abs(a.Bottom() - b.Bottom()), std::abs(a.Top() - b.Top())}) < kShareTolerance;
            };
            EXPECT_TRUE(near(look.board, first->board))
                << where << ": the board spans " << testing::PrintToString(look.board) << " of the screen, where "
                << testing::PrintToString(first->board) << " at the shape's first resolution";
            EXPECT_TRUE(near(look.heightLine, first->heightLine))
                << where << ": the height line spans " << testing::PrintToString(look.heightLine) << ", where "
                << testing::PrintToString(first->heightLine);
            ASSERT_EQ(look.icons.size(), first->icons.size()) << where;
            for (std::size_t i = 0; i < look.icons.size(); ++i) {
                EXPECT_TRUE(near(look.icons[i], first->icons[i]))
                    << where << ": an icon on the top bar spans " << testing::PrintToString(look.icons[i]) << ", where "
                    << testing::PrintToString(first->icons[i]);
            }
            EXPECT_GE(look.icons.size(), 4) << where << ": two goals and the next pair";
            // The default phone has room for everything, and draws the board at the size of its design.
            if (std::string(shape.name) == "16:9") {
                const AssetClass& small = DescribeAssets(AssetsSizeLoaded::Small);
                EXPECT_FLOAT_EQ(look.cellWidth, kBackgroundWidthInUnits * small.cellWidth / small.backgroundSize.x)
                    << where;
            }
            Stop();
        }
    }
}

}  // namespace
}  // namespace crumb
