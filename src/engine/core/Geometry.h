#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

namespace crumb {

/// A point, an offset or a size. Unless said otherwise it is in design points, with y upward.
using Vec2 = glm::vec2;

/// An affine map of the plane: the columns are the x axis, the y axis and the translation.
using Transform = glm::mat3x2;

inline Vec2 Apply(const Transform& transform, Vec2 point) {
    return transform[0] * point.x + transform[1] * point.y + transform[2];
}

/// The map that applies `inner` first and `outer` after it.
inline Transform Combine(const Transform& outer, const Transform& inner) {
    return {outer[0] * inner[0].x + outer[1] * inner[0].y, outer[0] * inner[1].x + outer[1] * inner[1].y,
            Apply(outer, inner[2])};
}

struct Rect {
    Vec2 origin{};
    Vec2 size{};

    float Left() const { return origin.x; }
    float Right() const { return origin.x + size.x; }
    float Bottom() const { return origin.y; }
    float Top() const { return origin.y + size.y; }
    Vec2 Center() const { return origin + size / 2.0f; }

    bool Contains(Vec2 point) const {
        return point.x >= Left() && point.x <= Right() && point.y >= Bottom() && point.y <= Top();
    }
    bool Overlaps(const Rect& other) const {
        return other.Left() < Right() && other.Right() > Left() && other.Bottom() < Top() && other.Top() > Bottom();
    }

    /// The smallest upright rectangle around this one after the transform.
    Rect Transformed(const Transform& transform) const;
    /// The smallest upright rectangle around both.
    Rect Enclosing(const Rect& other) const;
};

}  // namespace crumb
