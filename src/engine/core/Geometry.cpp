#include "engine/core/Geometry.h"

#include <glm/common.hpp>

namespace crumb {

Rect Rect::Transformed(const Transform& transform) const {
    const Vec2 extent = glm::abs(transform[0] * size.x) + glm::abs(transform[1] * size.y);
    return {Apply(transform, Center()) - extent / 2.0f, extent};
}

}  // namespace crumb
