#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace crumb {

struct Texture {
    std::string name;
    std::optional<int> image;  ///< the host's handle; none for a missing picture, which draws as a placeholder
    Vec2 size{};               ///< in points
};

/// A named part of a texture.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    Rect area;  ///< in points from the texture's top left
};

}  // namespace crumb
