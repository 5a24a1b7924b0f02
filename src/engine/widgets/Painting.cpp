/*
 * Maps rectangles through a node's transform, and draws a texture there or a flat colour when the
 * texture has no image.
 */
#include "engine/widgets/Painting.h"

namespace crumb {

Corners CornersOf(const Rect& rect, const Transform& transform) {
    const Vec2 origin = Apply(transform, rect.origin);
    // The sides are directions, so they leave out the transform's translation.
    const Vec2 across = transform[0] * rect.size.x;
    const Vec2 up = transform[1] * rect.size.y;
    return {origin, origin + across, origin + across + up, origin + up};
}

void Paint(Graphics& graphics, const Texture& texture, ImageQuad quad) {
    if (texture.image) {
        quad.image = *texture.image;
        graphics.DrawImage(quad);
    } else {
        graphics.DrawSolid(quad.corners, kPlaceholderColor);
    }
}

}  // namespace crumb
