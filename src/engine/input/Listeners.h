#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/input/Key.h"

namespace crumb {

/// One finger. Its points are on the screen: the camera does not move them.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 previousLocation{};

    Vec2 Delta() const { return location - previousLocation; }
    /// Measured from the top left of the design rectangle, y downward.
    Vec2 LocationInView() const;
};

/// Any handler may be left out; without `began` every touch is claimed.
struct TouchListener {
    /// A swallowing listener keeps a touch that it has claimed, in every phase, from the listeners behind it.
    bool swallows = false;
    std::function<bool(const Touch&)> began{};  ///< true claims the touch: only then do the other phases follow
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
};

struct KeyListener {
    std::function<void(Key)> pressed{};
    std::function<void(Key)> released{};
};

}  // namespace crumb
