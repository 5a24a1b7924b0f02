#pragma once

#include <array>
#include <vector>

#include "board/GameModel.h"
#include "foundation/Widgets.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {

/// Where the classic arcade's one objective may stand, by its player's moves plate.
struct PlateRoom {
    /// The icon's place hanging from the plate's lower edge.
    Vec2 under;
    Rect plate;
    /// The x at which the top bar is taken again, right of the plate.
    float freeUntil;
    /// The y at which the board begins.
    float boardTop;
};

/// The icons and counters of one player's objectives. It has room for three: any more count, but do not show.
class ObjectivePanel {
public:
    ObjectivePanel(Node& screen, const Node& topBar, int player);

    /// Shows the level's objectives in their places on the top bar. The classic arcade has its next pair there, so its
    /// one objective goes to the moves plate: under it, or beside it where under it would reach the board.
    void SetUpForLevel(const GameModel& level, GameMode mode, const PlateRoom& plateRoom);
    /// Where a level's three goals stand on the top bar, the most that a level shows.
    Rect GetWidestRow() const;
    /// Around the first objective and its count in their places; empty when there is none.
    Rect GetFirstObjectiveBox() const;
    /// Returns the counter, or null when it stays as it is.
    Label* ShowRemaining(UiObjectiveSprite kind, const GameModel& model);
    /// Sends everything behind the background, or brings it back.
    void SetSunk(bool sunk);

    // The intro.
    /// Lines the objectives up around the point.
    void GatherAt(Vec2 center);
    void SetScale(float scale);
    /// One frame of their flight back to their places; true when all are there.
    bool FlyHome();

private:
    static constexpr std::size_t kSlotCount = 3;

    /// One objective of the current level.
    struct Shown {
        Node* icon;
        Label* counter;
        Sprite* background;
        float rowOffset;     ///< from the middle of the row
        Vec2 counterOffset;  ///< from the icon
        Vec2 home;

        void MoveTo(Vec2 position) const;
        /// Where the shown parts of it are once it is in its place.
        std::vector<Rect> BoxesAtHome() const;
    };

    static std::vector<UiObjectiveSprite> KindsToShow(const GameModel& level);
    void HideAll();
    static void PlaceByPlate(const PlateRoom& room, const Node& icon, const Sprite& badge, Vec2& home,
                             Vec2& counterOffset);
    float IconWidth() const { return m_objectiveIcons[ObjectiveReds]->Width(); }

    const Node& m_topBar;
    int m_player;
    std::array<Sprite*, kSlotCount> m_objectiveBackgrounds{};
    std::array<Node*, kObjectiveKindCount> m_objectiveIcons{};
    std::array<Label*, kObjectiveKindCount> m_objectiveCounters{};
    std::vector<Shown> m_objectivesShown;
};

}  // namespace crumb
