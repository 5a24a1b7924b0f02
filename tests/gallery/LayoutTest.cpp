#include <gmock/gmock.h>

#include <optional>

#include "board/MultiplayerLocal.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "foundation/Widgets.h"
#include "front/MapZones.h"
#include "gallery/Boxes.h"
#include "gallery/Tour.h"
#include "game_screen/GameViewController.h"
#include "support/GameTest.h"
#include "support/PlayerTest.h"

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

bool OverlapsAny(const Rect& box, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return Overlap(box, other); });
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
    // The board keeps a margin from the screen's sides.
    // Measured by the cells, since a creator or a chicken draws beyond its own.
    const Rect& area = VisibleArea();
    const Sprite& cornerCell = *Player::Model(1).GetQuad(0, 0)->GetSprite();
    const float cellWidth =
        Player::Model(1).GetQuad(0, 0)->GetOriginalContentSize().x * cornerCell.GetParent()->GetScale();
    const float margin = cellWidth / 20;
    if (std::ranges::any_of(cells, [&](const Rect& cell) {
            return cell.Center().x - cellWidth / 2 < area.Left() + margin ||
                   area.Right() - margin < cell.Center().x + cellWidth / 2;
        })) {
        flaws.push_back("the board reaches the screen's side");
    }
    for (const Node* node : game.NodesOnScreen()) {
        const std::string picture = PictureOf(*node);
        const bool corner = picture.starts_with("Pause") || picture.starts_with("BackBttn");
        const bool helper = picture.ends_with("Icon.png") || picture == "HelperDisabled.png";
        const bool control = dynamic_cast<const PictureItem*>(node) && (corner || helper);
        Rect box = node->GetScreenBox();
        if (helper) {
            box = RestingBox(*node);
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
    const Vec2 windows[] = {{600, 800},   {700, 1000},  {1000, 1500}, {1200, 1920}, {600, 1000},
                            {1440, 2400}, {540, 960},   {720, 1280},  {450, 1000},  {500, 975},
                            {540, 1200},  {1080, 2340}, {1440, 3200}};
    for (const Vec2 window : windows) {
        Tour tour({.window = window}, [&](const std::string& stop, Harness& game) {
            EXPECT_THAT(FindCrowding(stop, game), IsEmpty()) << stop << " at " << window.x << " x " << window.y;
        });
        for (const std::string& chapter : Tour::ChapterNames()) {
            EXPECT_NO_THROW(tour.Walk(chapter)) << chapter;
        }
    }
}

/// The cells that blocks can take on one player's board.
Rect BoardOf(int player) {
    const GameModel& model = Player::Model(player);
    const Rect low = model.GetQuad(1, 1)->GetSprite()->GetScreenBox();
    const Rect high = model.GetQuad(kRowCount - 2, kColumnCount - 2)->GetSprite()->GetScreenBox();
    return {low.origin, high.origin + high.size - low.origin};
}

/// Where a label's text shows, without the spaces that end it.
Rect ShownText(const Label& label) {
    const Rect box = label.GetScreenBox();
    return {box.origin, {label.GetShownWidth(), box.size.y}};
}

/// With two players, each one's controls line stands under the middle of that player's board, and the plates of one
/// stand apart from the other's: in the middle of the screen a score ran on into the other player's moves.
std::vector<std::string> FindTwoPlayerCrowding(const Harness& game, int& controlsLines) {
    std::vector<std::string> flaws;
    const Rect boards[] = {BoardOf(1), BoardOf(2)};
    for (const Label* label : game.AllOnScreen<Label>()) {
        for (const int player : {1, 2}) {
            if (label->GetText().starts_with("P" + std::to_string(player) + " CONTROLS")) {
                ++controlsLines;
                const float off = ShownText(*label).Center().x - boards[player - 1].Center().x;
                if (std::abs(off) > 1) {
                    flaws.push_back("player " + std::to_string(player) + "'s controls stand " + std::to_string(off) +
                                    " off the middle of the board");
                }
            }
        }
    }
    std::vector<Rect> plates[2];
    for (const Node* node : game.FindPictures("InGameTopUiMoves.png")) {
        const Rect box = node->GetScreenBox();
        plates[box.Center().x < VisibleArea().Center().x ? 0 : 1].push_back(box);
    }
    const float cell = boards[0].size.x / (kColumnCount - 2);
    for (const Rect& first : plates[0]) {
        for (const Rect& second : plates[1]) {
            if (second.Left() - first.Right() < cell) {
                flaws.push_back("a plate of player 1 ends " + std::to_string(second.Left() - first.Right()) +
                                " points from one of player 2");
            }
        }
    }
    return flaws;
}

TEST(LongLayout, EachOfTwoPlayersHasTheControlsAndPlatesOverTheirOwnBoard) {
    const Vec2 windows[] = {{1366, 768}, {1280, 720}, {1920, 1080}, {1440, 900}, {1024, 768}};
    for (const Vec2 window : windows) {
        int controlsLines = 0;
        Tour tour({.window = window, .computer = true}, [&](const std::string& stop, Harness& game) {
            if (GameViewController::IsRunningScene()) {
                EXPECT_THAT(FindTwoPlayerCrowding(game, controlsLines), IsEmpty())
                    << stop << " at " << window.x << " x " << window.y;
            }
        });
        tour.Walk("two-players");
        // They show in each first game for two.
        EXPECT_GT(controlsLines, 0) << window.x << " x " << window.y;
    }
}

// The pause and back buttons keep the size that they have on the default phone, relative to the screen's width, and
// stand clear of the board and of everything on the top bar, wherever the screen has room for that.
namespace top_buttons {

/// Where the buttons were drawn to size.
constexpr Vec2 kDefaultPhone{540, 960};

struct Screen {
    Rect pause;
    Rect back;
    /// The cells that blocks can take.
    std::vector<Rect> board;
    std::vector<Rect> plates;
    /// What else shows above the board's bottom: icons, badges, the next pair, texts.
    std::vector<Rect> hud;
    /// The row under the board, which the helper bar shares with the banner.
    Rect bottomRow;
    Rect area;
};

Screen Look(const Harness& game) {
    Screen screen{.board = Playfield(), .area = VisibleArea()};
    const Rect& area = screen.area;
    const float boardBottom = std::ranges::min(screen.board, {}, &Rect::Bottom).Bottom();
    screen.bottomRow = {area.origin, {area.size.x, boardBottom - area.Bottom()}};
    for (const Node* node : game.NodesOnScreen()) {
        const std::string picture = PictureOf(*node);
        const Rect box = node->GetScreenBox();
        if (picture.starts_with("Pause")) {
            screen.pause = box;
        } else if (picture.starts_with("BackBttn")) {
            screen.back = box;
        } else if (picture == "InGameTopUiMoves.png") {
            screen.plates.push_back(box);
        } else if (box.Center().y > boardBottom && box.size.x < area.size.x / 2 &&
                   (dynamic_cast<const Label*>(node) ||
                    (!picture.empty() && !picture.starts_with("square") && !picture.starts_with("quad_") &&
                     picture != "InGameTopUiObjectives.png"))) {
            screen.hud.push_back(box);
        }
    }
    return screen;
}

/// How deep a button reaches into a plate from below: the designed layout lets it hang over the plate's rim.
float DepthUnder(const Rect& button, const Rect& plate) {
    const bool across = button.Left() + kTouch < plate.Right() && plate.Left() + kTouch < button.Right();
    return across ? std::max(0.0f, std::min(button.Top(), plate.Top()) - plate.Bottom()) : 0;
}

std::vector<std::string> FindFaults(const Screen& screen, bool inPlay) {
    std::vector<std::string> faults;
    for (const auto& [name, box] : {std::pair{"pause", screen.pause}, std::pair{"back", screen.back}}) {
        if (box.size.x == 0) {
            continue;
        }
        if (OverlapsAny(box, screen.board)) {
            faults.push_back(std::string(name) + " lies on the board");
        }
        if (std::ranges::any_of(screen.plates,
                                [&](const Rect& plate) { return DepthUnder(box, plate) > box.size.y / 5; })) {
            faults.push_back(std::string(name) + " lies on a plate");
        }
        if (inPlay && (OverlapsAny(box, screen.hud) || Overlap(box, screen.bottomRow))) {
            faults.push_back(std::string(name) + " lies on the top bar's icons or texts, or on the helper bar");
        }
    }
    return faults;
}

TEST(LongLayout, TheGameScreensButtonsKeepTheirSizeAndPlaceClearOfEverything) {
    // The default phone first, for the size to keep; then the short designs, and the tall ones.
    const Vec2 windows[] = {kDefaultPhone, {600, 800},   {768, 1024}, {834, 1194},  {700, 1000},  {900, 1200},
                            {1000, 1500},  {1200, 1920}, {600, 1000}, {1440, 2400}, {1080, 1920}, {1080, 2340},
                            {450, 1000},   {500, 975},   {540, 1200}, {1440, 3200}};
    // What the pause button takes of the screen's width, as the designs have it, in a few shapes: so that all of them
    // together cannot drift from their size.
    struct Share {
        Vec2 window;
        bool computer;
        float share;
    };
    const Share designedShares[] = {{kDefaultPhone, false, 0.1005f},
                                    {{1080, 1920}, false, 0.1001f},
                                    {{900, 1200}, false, 0.1001f},
                                    {{1440, 3200}, false, 0.1074f},
                                    {{1366, 768}, true, 0.0318f}};
    float defaultShare = 0;
    float defaultWidth = 0;
    const auto check = [&](Vec2 window, bool computer) {
        std::optional<Rect> firstPlace;
        Tour tour({.window = window, .computer = computer}, [&](const std::string& stop, Harness& game) {
            if (!GameViewController::IsRunningScene()) {
                return;
            }
            const Screen screen = Look(game);
            const std::string where = stop + " at " + std::to_string(int(window.x)) + " x " +
                                      std::to_string(int(window.y)) + (computer ? " on a computer" : "");
            // In play both buttons show, the back button unless a lesson stands in front.
            if (stop.ends_with("-play")) {
                EXPECT_GT(screen.pause.size.x, 0) << where << ": no pause button";
                EXPECT_GT(screen.back.size.x, 0) << where << ": no back button";
            }
            if (screen.pause.size.x == 0) {
                return;
            }
            // One place and size for the shape, whatever the level, mode, lesson or style.
            const Rect place{screen.pause.origin - VisibleArea().origin, screen.pause.size};
            if (!firstPlace) {
                firstPlace = place;
            }
            EXPECT_LT(glm::distance(place.origin, firstPlace->origin) + glm::distance(place.size, firstPlace->size),
                      0.5f)
                << where << ": the pause button moved from where the shape's first level had it";
            const float share = screen.pause.size.x / VisibleArea().size.x;
            for (const Share& designed : designedShares) {
                if (designed.window == window && designed.computer == computer) {
                    EXPECT_NEAR(share, designed.share, 0.0005f) << where;
                }
            }
            if (defaultShare == 0) {
                defaultShare = share;
                defaultWidth = screen.pause.size.x;
            }
            // The short designs show more width than the default phone and are held to its share of it; the tall
            // ones keep their designed size, which comes out within a few hundredths of that share.
            const bool shortDesign = ZoUtils::GetAspectRatio() < kDefaultAspectClass;
            const float kept = computer ? screen.pause.size.x / defaultWidth : share / defaultShare;
            const float tolerance = shortDesign ? 0.02f : 0.08f;
            // They never shrink, whatever the screen's room.
            EXPECT_LE(std::abs(kept - 1), tolerance) << where << ": the buttons are " << kept << " of their size";
            // In the intro the objectives are on their way to the top bar, and the room is judged in play.
            if (!stop.ends_with("-play")) {
                return;
            }
            // Clear of everything, since the board gives up the room where the screen has none to spare.
            EXPECT_THAT(FindFaults(screen, /*inPlay=*/true), IsEmpty()) << where;
        });
        for (const std::string& chapter : Tour::ChapterNames()) {
            EXPECT_NO_THROW(tour.Walk(chapter)) << chapter;
        }
    };
    for (const Vec2 window : windows) {
        check(window, /*computer=*/false);
    }
    check({1280, 720}, /*computer=*/true);
    check({1366, 768}, /*computer=*/true);
}

using LongButtons = PlayerTest;

// The room for the buttons is judged by the widest row of goals that the top bar can hold: no level's goals reach them.
TEST_F(LongButtons, NoLevelsGoalsReachThePauseOrBackButton) {
    for (const Vec2 window : {Vec2(800, 1280), Vec2(1200, 1920), Vec2(834, 1194), Vec2(600, 1000)}) {
        for (int level = 1; level <= kLevelCount; ++level) {
            HarnessOptions options = OnPhone(SavedGame{.levelsWon = kLevelCount - 1});
            options.window = window;
            Start(options);
            Me().StartLevel(level);
            const Screen screen = Look(Game());
            EXPECT_FALSE(OverlapsAny(screen.pause, screen.hud) || OverlapsAny(screen.back, screen.hud))
                << "level " << level << " at " << window.x << " x " << window.y;
            Stop();
        }
    }
}

}  // namespace top_buttons

}  // namespace
}  // namespace crumb
