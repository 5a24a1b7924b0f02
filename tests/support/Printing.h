#pragma once

#include <ostream>

#include "engine/core/Geometry.h"

// How a failing check or a trace shows the engine's points and boxes, in place of their bytes. Every test sees these
// through GameTest.h; they sit in the namespaces of the types, where the printer looks for them.

namespace glm {

inline void PrintTo(const crumb::Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glm

namespace crumb {

inline void PrintTo(const Rect& box, std::ostream* out) {
    PrintTo(box.origin, out);
    *out << " sized ";
    PrintTo(box.size, out);
}

}  // namespace crumb
