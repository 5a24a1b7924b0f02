#include <gmock/gmock.h>

#include "board/MultiplayerLocal.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "gallery/Tour.h"
#include "game_screen/GameViewController.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::IsEmpty;

constexpr const char* kBadge = "ObjectivesCounterLabelBackground.png";

/// The cells that blocks can take: rows 1 to 12 between the side walls.
std::vector<Rect> Playfield() {
    std::vector<Rect> cells;
    const int players = MultiplayerLocal::GetInstance()->GetMultiplayerActive() ? 2 : 1;
    for (int player = 1; player <= players; ++player) {
        for (int row = 1; row < kRowCount - 1; ++row) {
            for (int column = 1; column < kColumnCount - 1; ++column) {
                cells.push_back(Player::Model(player).GetQuad(row, column)->GetSprite()->GetScreenBox());
            }
        }
    }
    return cells;
}

/// More than touching.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 0.5f;
    return a.Left() + kTouch < b.Right() && b.Left() + kTouch < a.Right() && a.Bottom() + kTouch < b.Top() &&
           b.Bottom() + kTouch < a.Top();
}

bool OverlapsAny(const Rect& box, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return Overlap(box, other); });
}

std::string PictureOf(const Node& node) {
    if (const auto* item = dynamic_cast<const PictureItem*>(&node)) {
        return item->GetPictureName();
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->GetPictureName() : "";
}

/// The game screen's own controls keep off the board, in play and behind a panel alike; a badge keeps off the plates
/// that it hangs from, and in play off the board too.
std::vector<std::string> FindCrowding(const std::string& stop, const Harness& game) {
    std::vector<std::string> flaws;
    if (!GameViewController::IsRunningScene()) {
        return flaws;
    }
    const std::vector<Rect> cells = Playfield();
    std::vector<Rect> plates;
    for (const Node* node : game.FindPictures("InGameTopUiMoves.png")) {
        plates.push_back(node->GetScreenBox());
    }
    const bool inPlay = stop.ends_with("-play");
    std::vector<Rect> texts;
    for (const Label* label : game.AllOnScreen<Label>()) {
        texts.push_back(label->GetScreenBox());
    }
    const float boardTop = cells.back().Top();
    for (const Node* node : game.NodesOnScreen()) {
        const std::string picture = PictureOf(*node);
        const bool corner = picture.starts_with("Pause") || picture.starts_with("BackBttn");
        const bool helper = picture.ends_with("Icon.png") || picture == "HelperDisabled.png";
        const bool control = dynamic_cast<const PictureItem*>(node) && (corner || helper);
        Rect box = node->GetScreenBox();
        if (helper) {
            // Where it rests: a helper that is on offer pulses.
            box = {box.Center() - box.size / (2 * node->GetScale()), box.size / node->GetScale()};
        }
        // The next pair and the arcade's monster count, which hang from the plates, and the objectives' badges.
        const bool hanging = picture == kBadge || (picture.ends_with("Sprite.png") && box.Center().y > boardTop);
        if ((control || (inPlay && hanging)) && OverlapsAny(box, cells)) {
            flaws.push_back(picture + " lies on the board");
        }
        if (corner && inPlay && OverlapsAny(box, texts)) {
            flaws.push_back(picture + " lies on a text");
        }
        if (picture == kBadge && OverlapsAny(box, plates)) {
            flaws.push_back("a badge lies on a plate");
        }
    }
    return flaws;
}

TEST(LongLayout, TheGameScreensControlsKeepOffTheBoardInEveryShape) {
    // The short designs (4:3, 3:2, 16:10, 5:3 with each size of pictures), the default, and the tall ones.
    const Vec2 windows[] = {{600, 800}, {700, 1000}, {1000, 1500}, {1200, 1920}, {600, 1000}, {1440, 2400},
                            {540, 960}, {720, 1280}, {450, 1000},  {500, 975},   {540, 1200}};
    for (const Vec2 window : windows) {
        Tour tour({.window = window}, [&](const std::string& stop, Harness& game) {
            EXPECT_THAT(FindCrowding(stop, game), IsEmpty()) << stop << " at " << window.x << " x " << window.y;
        });
        for (const std::string& chapter : Tour::ChapterNames()) {
            EXPECT_NO_THROW(tour.Walk(chapter)) << chapter;
        }
    }
}

}  // namespace
}  // namespace crumb
