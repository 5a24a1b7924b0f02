#pragma once

#include "engine/core/Geometry.h"

namespace crumb {

/// How far two boxes may reach into each other and still only touch.
inline constexpr float kTouch = 0.5f;

/// More than touching.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.Left() + kTouch < b.Right() && b.Left() + kTouch < a.Right() && a.Bottom() + kTouch < b.Top() &&
           b.Bottom() + kTouch < a.Top();
}

}  // namespace crumb
