#include "bot/Prospects.h"

#include <algorithm>

namespace crumb::bot {
namespace {

constexpr Spot kFirstSpot = SpotAt(1, 1);
constexpr Spot kEndSpot = SpotAt(kHighestAllowedRow + 1, 0);

// Efforts, in blocks to be placed.
constexpr float kImpossible = 1000;
constexpr float kToPlace = 0.92f;
constexpr float kToSupport = 0.59f;
constexpr float kToRemove = 9.8f;
constexpr float kToUncover = 1.1f;
constexpr float kToGetUnder = 0.95f;

/// The nearness at no effort, and the effort that halves it.
constexpr float kNearest = 0.77f;
constexpr float kHalvingEffort = 2.4f;
constexpr float kFriendlyFloor = 0.81f;
constexpr float kPerBlockBeneath = 0.25f;
constexpr float kReach = 0.76f;

float NearnessAt(float effort) {
    return kNearest * kHalvingEffort / (kHalvingEffort + effort);
}

}  // namespace

Prospects::Prospects(const Sketch& sketch) : m_sketch(sketch) {
    m_effortToFill.fill(kImpossible);
    // Twice, since a block is the less in the way the nearer the first look has found it to going.
    for (int look = 0; look < 2; ++look) {
        for (int column = 1; column < kColumnCount - 1; ++column) {
            Survey(column);
        }
        for (Spot spot = kFirstSpot; spot < kEndSpot; ++spot) {
            if (sketch.cells[spot].IsFood()) {
                m_nearness[spot] = NearnessAt(EffortToMatch(spot, sketch.cells[spot].color));
            }
        }
    }
    // The others depend on the food around them, and a friendly on all that is beneath it.
    for (Spot spot = kFirstSpot; spot < kEndSpot; ++spot) {
        if (sketch.cells[spot].type == QuadTypeCrate) {
            m_nearness[spot] = std::max(m_nearness[spot], NearnessOfCrate(spot));
        } else if (sketch.cells[spot].IsPowerUp()) {
            AddReachOf(spot, m_nearness[spot]);
        }
    }
    for (Spot spot = kFirstSpot; spot < kEndSpot; ++spot) {
        if (sketch.cells[spot].type == QuadTypeFriendly) {
            m_nearness[spot] = NearnessOfFriendly(spot);
        }
    }
}

void Prospects::Survey(int column) {
    // Downward for what lies on each cell, and upward for what is missing beneath it.
    float cover = 0;
    for (Spot spot = SpotAt(kHighestAllowedRow + 1, column); spot > kUp; spot += kDown) {
        const Cell& cell = m_sketch.cells[spot];
        if (cell.IsWall()) {
            cover = kToGetUnder;
        } else if (cell.IsFree()) {
            cover = std::min(cover, 2 * kToGetUnder);
            m_effortToFill[spot] = kToPlace + cover;
        } else {
            const float firmness = 1 - m_nearness[spot];
            m_effortToFill[spot] = kToPlace + kToRemove * firmness + cover;
            cover += kToUncover * firmness;
        }
    }
    float gap = 0;
    for (Spot spot = SpotAt(1, column); spot < SpotAt(kHighestAllowedRow + 2, 0); spot += kUp) {
        const bool isFree = m_sketch.cells[spot].IsFree();
        m_effortToFill[spot] += isFree ? gap : 0;
        gap = isFree ? gap + kToSupport : 0;
    }
}

/// For the easiest run of three through the cell, not counting the cell itself.
float Prospects::EffortToMatch(Spot spot, QuadColors color) const {
    float least = kImpossible;
    for (const int step : {kRight, kUp}) {
        const auto effortAt = [&](int steps) {
            const Spot other = spot + steps * step;
            return other < 0 ? kImpossible : m_sketch.cells[other].color == color ? 0 : m_effortToFill[other];
        };
        const float before = effortAt(-1);
        const float after = effortAt(1);
        least = std::min({least, effortAt(-2) + before, before + after, after + effortAt(2)});
    }
    return least;
}

float Prospects::NearnessOfCrate(Spot crate) const {
    float nearest = 0;
    for (const int step : kSteps) {
        const Spot neighbour = crate + step;
        const Cell& cell = m_sketch.cells[neighbour];
        if (cell.IsFood()) {
            nearest = std::max(nearest, m_nearness[neighbour]);
        } else if (!cell.IsWall()) {
            nearest = std::max(nearest, NearnessAt(m_effortToFill[neighbour] + 2 * kToPlace + kToSupport));
        }
    }
    return nearest;
}

/// It goes when all that is between it and the floor has gone.
float Prospects::NearnessOfFriendly(Spot friendly) const {
    float blocksBeneath = 0;
    for (Spot spot = friendly + kDown; !m_sketch.cells[spot].IsWall(); spot += kDown) {
        if (m_sketch.cells[spot].IsBlock() && m_sketch.cells[spot].type != QuadTypeFriendly) {
            blocksBeneath += 1 - m_nearness[spot];
        }
    }
    return kFriendlyFloor - blocksBeneath * kPerBlockBeneath;
}

void Prospects::AddReachOf(Spot powerUp, float nearness) {
    const auto strikeWith = [this, powerUp](float chance) {
        return [this, powerUp, chance](Spot spot) {
            if (spot != powerUp && m_sketch.cells[spot].type != QuadTypeFriendly) {
                m_nearness[spot] += (1 - m_nearness[spot]) * chance * kReach;
            }
        };
    };
    const Cell& cell = m_sketch.cells[powerUp];
    if (cell.type == QuadTypeColorPowerUp) {
        for (Spot spot = 0; spot < kSpotCount; ++spot) {
            if (m_sketch.cells[spot].color == cell.color) {
                strikeWith(nearness)(spot);
            }
        }
        return;
    }
    // A sweep takes the row or the column, as it pleases.
    for (const int step : kSteps) {
        m_sketch.Sweep(powerUp, step, strikeWith(nearness / 2));
    }
    if (cell.type == QuadTypeExplosionPowerUp) {
        ForSquare(powerUp, /*radius=*/1, strikeWith(nearness));
    }
}

}  // namespace crumb::bot
