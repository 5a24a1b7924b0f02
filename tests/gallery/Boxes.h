#pragma once

#include "engine/core/Geometry.h"

namespace crumb {

/// More than touching.
inline bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 0.5f;
    return a.Left() + kTouch < b.Right() && b.Left() + kTouch < a.Right() && a.Bottom() + kTouch < b.Top() &&
           b.Bottom() + kTouch < a.Top();
}

}  // namespace crumb
