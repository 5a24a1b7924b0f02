#pragma once

#include "bot/Sketch.h"

namespace crumb::bot {

/// How near each block of a resting board is to being destroyed: 0 for out of reach, and toward 1 for as good as gone.
class Prospects {
public:
    explicit Prospects(const Sketch& sketch);

    float Of(Spot block) const { return m_nearness[block]; }

private:
    void Survey(int column);
    float EffortToMatch(Spot spot, QuadColors color) const;
    float NearnessOfCrate(Spot crate) const;
    float NearnessOfFriendly(Spot friendly) const;
    void AddReachOf(Spot powerUp, float nearness);

    const Sketch& m_sketch;
    /// What it takes to get a block of one's choice into each cell, in blocks to be placed.
    std::array<float, kSpotCount> m_effortToFill;
    std::array<float, kSpotCount> m_nearness{};
};

}  // namespace crumb::bot
