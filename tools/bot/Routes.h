#pragma once

#include <bitset>
#include <vector>

#include "bot/Sketch.h"

namespace crumb::bot {

enum class Input { Left, Right, Turn, Down };

/// Where the falling pair is.
struct Pose {
    /// Of the left or the lower block.
    Spot anchor = 0;
    /// Clockwise, from lying with the first colour on the left.
    int turns = 0;

    bool IsStanding() const { return turns % 2 == 1; }
    Spot Other() const { return anchor + (IsStanding() ? kUp : kRight); }
    /// Of the blocks with the first and with the second colour.
    std::array<Spot, 2> Spots() const {
        return turns == 0 || turns == 3 ? std::array{anchor, Other()} : std::array{Other(), anchor};
    }

    bool operator==(const Pose&) const = default;
};

inline constexpr Pose kSpawnPose{SpotAt(11, 5)};

/// The last step of a way that the pair can take.
struct Waypoint {
    Pose pose;
    Input input = Input::Down;
    int previous = -1;
    /// The gates that have closed behind the pair.
    std::bitset<kSpotCount> closedGates{};
};

/// Everywhere that the pair can get to, steering as early as it can: around corners, under overhangs, through gates.
class Routes {
public:
    Routes(const Sketch& sketch, Pose start);

    /// Where the pair cannot go further down.
    const std::vector<Waypoint>& Landings() const { return m_landings; }
    /// The steps from the start to a landing.
    std::vector<Waypoint> WayTo(const Waypoint& landing) const;

private:
    /// False when the pair is in the way of something.
    bool Try(const Sketch& sketch, int from, Input input);

    std::vector<Waypoint> m_waypoints;
    std::vector<Waypoint> m_landings;
    std::array<std::bitset<4>, kSpotCount> m_visited{};
};

}  // namespace crumb::bot
