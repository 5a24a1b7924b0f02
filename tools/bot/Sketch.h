#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/BoardTypes.h"
#include "board/Objectives.h"

namespace crumb {
class GameModel;
}

namespace crumb::bot {

/// A cell's index in the grid. Adding a step to it gives a neighbour.
using Spot = int;
inline constexpr int kSpotCount = kRowCount * kColumnCount;
inline constexpr int kUp = kColumnCount;
inline constexpr int kDown = -kUp;
inline constexpr int kRight = 1;
inline constexpr int kLeft = -kRight;
inline constexpr std::array kSteps{kDown, kLeft, kUp, kRight};

constexpr Spot SpotAt(int row, int column) {
    return row * kColumnCount + column;
}
constexpr int RowOf(Spot spot) {
    return spot / kColumnCount;
}
constexpr int ColumnOf(Spot spot) {
    return spot % kColumnCount;
}
constexpr bool IsInsideBorder(int row, int column) {
    return row > 0 && row < kRowCount - 1 && column > 0 && column < kColumnCount - 1;
}

struct Cell {
    /// Every wall has ColorWall. Food whose colour is yet to be drawn has ColorNone, and so matches nothing.
    QuadColors color : 8 = ColorEmpty;
    QuadType type : 8 = QuadTypeNormal;
    std::int8_t timer = 0;
    /// The step to its partner in classic arcade, or that in which a creator pushes.
    std::int8_t step = 0;

    bool IsFree() const { return color == ColorEmpty; }
    bool IsWall() const { return color == ColorWall; }
    bool IsBlock() const { return !IsFree() && !IsWall(); }
    bool IsFood() const { return IsFoodColor(color); }
    bool IsPowerUp() const { return type >= QuadTypeLinePowerUp && type <= QuadTypeColorPowerUp; }
    bool Falls() const {
        return IsBlock() && (type < QuadTypeCrate || type == QuadTypeFriendly || type == QuadTypeChameleon);
    }
};

inline constexpr Cell kWall{.color = ColorWall};

/// What a player can see of a level, small enough to be copied for every move that is thought through.
struct Sketch {
    enum class Mode { MapLevel, EndlessArcade, ClassicArcade };

    static Sketch Of(const GameModel& model);

    bool IsWon() const;
    bool IsTooHigh() const;
    bool IsLost() const { return IsTooHigh() || (mode == Mode::MapLevel && movesLeft <= 0); }

    /// Calls `visit` for the cells that a line power-up reaches from the origin, one way.
    template <class Visit>
    void Sweep(Spot origin, int step, Visit visit) const {
        for (Spot spot = origin + step; IsInsideBorder(RowOf(spot), ColumnOf(spot)) && cells[spot].type != QuadTypeNone;
             spot += step) {
            visit(spot);
        }
    }

    /// The border is always of walls.
    std::array<Cell, kSpotCount> cells{};
    /// How much more of each objective is asked for; it goes on below 0.
    std::array<int, kObjectiveKindCount> wanted{};
    Mode mode = Mode::MapLevel;
    int movesLeft = 0;
    int colorCount = 0;
    /// The blocks that creators have pushed since the sketch was taken.
    int pushed = 0;
    /// Whether it has ever had bubbles, monsters, chameleons or creators, which act by themselves.
    bool isLively = false;
};

/// Calls `visit` for the cells of a square around the centre.
template <class Visit>
void ForSquare(Spot centre, int radius, Visit visit) {
    for (int row = RowOf(centre) - radius; row <= RowOf(centre) + radius; ++row) {
        for (int column = ColumnOf(centre) - radius; column <= ColumnOf(centre) + radius; ++column) {
            if (IsInsideBorder(row, column)) {
                visit(SpotAt(row, column));
            }
        }
    }
}

/// The objective that counts blocks of this kind, if there is one.
constexpr std::optional<UiObjectiveSprite> ObjectiveOf(QuadType type) {
    switch (type) {
        case QuadTypeCrate:
            return ObjectiveCrates;
        case QuadTypeFriendly:
            return ObjectiveFriendlies;
        case QuadTypeBubble:
            return ObjectiveBubbles;
        case QuadTypeMonster:
            return ObjectiveMonsters;
        case QuadTypeIce:
            return ObjectiveIce;
        case QuadTypeChameleon:
            return ObjectiveChameleon;
        default:
            return std::nullopt;
    }
}

}  // namespace crumb::bot
