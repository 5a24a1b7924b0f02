/*
 * Computes upright bounding boxes for transformed and joined rectangles.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

namespace crumb {

Rect Rect::Transformed(const Transform& transform) const {
    // Absolute values keep turned sides from cancelling: 4 by 2 after a quarter turn gives 2 by 4.
    const Vec2 extent = glm::abs(transform[0] * size.x) + glm::abs(transform[1] * size.y);
    return {Apply(transform, Center()) - extent / 2.0f, extent};
}

Rect Rect::Enclosing(const Rect& other) const {
    const Vec2 low = glm::min(origin, other.origin);
    const Vec2 high = glm::max(origin + size, other.origin + other.size);
    return {low, high - low};
}

}  // namespace crumb
