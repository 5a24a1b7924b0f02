/*
 * Searches breadth-first for the poses that a falling pair can reach. `m_waypoints` is both the
 * queue and the tree of ways: the constructor walks along it while Try appends to it, and WayTo
 * follows the `previous` indices back. A pose is entered once, so the first way found to it also
 * decides which gates count as closed from there on.
 */
#include "bot/Routes.h"

#include <algorithm>

namespace crumb::bot {
namespace {

constexpr std::size_t kUsualWaypoints = 400;

// Only works out the pose; Try checks whether it fits. With the right side blocked, a pair
// standing at anchor 5 with turns 1 comes to lie at anchor 4 with turns 2, on cells 4 and 5.
Pose After(Pose pose, Input input, bool rightIsFree) {
    switch (input) {
        case Input::Left:
            return {pose.anchor + kLeft, pose.turns};
        case Input::Right:
            return {pose.anchor + kRight, pose.turns};
        case Input::Down:
            return {pose.anchor + kDown, pose.turns};
        default:
            // A standing pair that has no room to lie down is kicked to the left.
            return {pose.anchor + (pose.IsStanding() && !rightIsFree ? kLeft : 0), (pose.turns + 1) % 4};
    }
}

}  // namespace

Routes::Routes(const Sketch& sketch, Pose start) {
    m_waypoints.reserve(kUsualWaypoints);
    m_waypoints.push_back({start});
    m_visited[start.anchor].set(start.turns);

    // A row at a time: all that can be done in it, and only then the step down.
    for (int first = 0; first < std::ssize(m_waypoints);) {
        for (int from = first; from < std::ssize(m_waypoints); ++from) {
            for (const Input input : {Input::Turn, Input::Left, Input::Right}) {
                Try(sketch, from, input);
            }
        }
        // `end` is fixed before the first step down, since those steps append the poses of the
        // next row.
        for (const int end = static_cast<int>(m_waypoints.size()); first < end; ++first) {
            if (!Try(sketch, first, Input::Down)) {
                m_landings.push_back(m_waypoints[first]);
            }
        }
    }
}

bool Routes::Try(const Sketch& sketch, int from, Input input) {
    // Refers into `m_waypoints`, so it must not be used once push_back may have moved the
    // elements.
    const Waypoint& here = m_waypoints[from];
    const auto isFree = [&](Spot spot) { return sketch.cells[spot].IsFree() && !here.closedGates[spot]; };
    const Pose pose = After(here.pose, input, isFree(here.pose.anchor + kRight));
    if (!isFree(pose.anchor) || !isFree(pose.Other())) {
        return false;
    }
    if (!m_visited[pose.anchor][pose.turns]) {
        m_visited[pose.anchor].set(pose.turns);
        Waypoint next{pose, input, from, here.closedGates};
        for (const Spot left : here.pose.Spots()) {
            // A gate closes only when neither block is in it any more, so one that the second
            // block enters as the first leaves stays open.
            if (sketch.cells[left].type == QuadTypeGate && left != pose.anchor && left != pose.Other()) {
                next.closedGates.set(left);
            }
        }
        m_waypoints.push_back(next);
    }
    return true;
}

std::vector<Waypoint> Routes::WayTo(const Waypoint& landing) const {
    std::vector<Waypoint> way;
    // The start has `previous` -1 and is left out, so landing right there gives an empty way.
    for (const Waypoint* step = &landing; step->previous >= 0; step = &m_waypoints[step->previous]) {
        way.push_back(*step);
    }
    std::ranges::reverse(way);
    return way;
}

}  // namespace crumb::bot
