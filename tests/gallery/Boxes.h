#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace crumb {

/// How far two boxes may reach into each other and still only touch.
inline constexpr float kTouch = 0.5f;

/// More than touching.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.Left() + kTouch < b.Right() && b.Left() + kTouch < a.Right() && a.Bottom() + kTouch < b.Top() &&
           b.Bottom() + kTouch < a.Top();
}

/// The box lies within the room from side to side, whatever its height.
inline bool HoldsAcross(const Rect& room, const Rect& box) {
    return box.Left() >= room.Left() && box.Right() <= room.Right();
}

/// The box lies wholly within the room.
inline bool Holds(const Rect& room, const Rect& box) {
    return HoldsAcross(room, box) && box.Bottom() >= room.Bottom() && box.Top() <= room.Top();
}

/// Where a node rests on the screen, when it pulses: a helper that is on offer does.
inline Rect RestingBox(const Node& node) {
    const Rect box = node.GetScreenBox();
    return {box.Center() - box.size / (2 * node.GetScale()), box.size / node.GetScale()};
}

}  // namespace crumb
