#pragma once

#include <array>
#include <vector>

#include "board/GameModel.h"
#include "foundation/Widgets.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {

/// The icons and counters of one player's objectives. It has room for three: any more count, but do not show.
class ObjectivePanel {
public:
    ObjectivePanel(Node& screen, const Node& topBar, int player);

    /// Shows the level's objectives in their places on the top bar. The classic arcade has its next pair there, so its
    /// one objective goes to `placeUnderMoves`.
    void SetUpForLevel(const GameModel& level, GameMode mode, Vec2 placeUnderMoves);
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
    };

    static std::vector<UiObjectiveSprite> KindsToShow(const GameModel& level);
    void HideAll();
    float IconWidth() const { return m_objectiveIcons[ObjectiveReds]->Width(); }

    const Node& m_topBar;
    int m_player;
    std::array<Sprite*, kSlotCount> m_objectiveBackgrounds{};
    std::array<Node*, kObjectiveKindCount> m_objectiveIcons{};
    std::array<Label*, kObjectiveKindCount> m_objectiveCounters{};
    std::vector<Shown> m_objectivesShown;
};

}  // namespace crumb
