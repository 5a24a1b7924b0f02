#pragma once

#include "engine/core/Geometry.h"

namespace crumb {

/// Where the game screen's pause and back buttons stand, by their middles, and at what scale. The pause screen puts its
/// resume and settings buttons there.
struct CornerButtons {
    Vec2 pause;
    Vec2 back;
    float scale;
};

}  // namespace crumb
