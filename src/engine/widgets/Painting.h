#pragma once

#include "engine/platform/Graphics.h"
#include "engine/resources/Texture.h"

// What the widgets' Draw functions share.

namespace crumb {

/// Stands where a picture, a font or a shader could not be loaded.
inline constexpr Color kPlaceholderColor = colors::kMagenta;

Corners CornersOf(const Rect& rect, const Transform& transform);

/// Completes the quad with the texture's image and draws it.
void Paint(Graphics& graphics, const Texture& texture, ImageQuad quad);

}  // namespace crumb
