/*
 * Draws lines and blocks as solid quads, with the node's tint applied at each draw.
 */
#include "engine/widgets/Shapes.h"

#include "engine/widgets/Painting.h"

namespace crumb {

void LineNode::AddOutline(const Rect& rect, Color color) {
    const Corners corners = CornersOf(rect, Transform(1));
    // The remainder joins the last corner back to the first, which closes the outline.
    for (std::size_t side = 0; side < corners.size(); ++side) {
        AddLine(corners[side], corners[(side + 1) % corners.size()], color);
    }
}

void LineNode::Draw(Graphics& graphics, const Transform& transform) {
    for (const auto& [from, to, color] : m_lines) {
        // A line without length has no direction, and normalizing it would divide by zero.
        if (from == to) {
            continue;
        }
        const Vec2 along = glm::normalize(to - from);
        // Maps a unit square onto the line: from (0, 0) to (10, 0) at width 2, it covers y from -1
        // to 1.
        const Transform strip{to - from, Vec2{-along.y, along.x} * m_width, from};
        graphics.DrawSolid(CornersOf({{0, -0.5f}, {1, 1}}, Combine(transform, strip)), color * GetTint());
    }
}

Ref<Block> Block::create(const Rect& rect, Color color) {
    auto block = std::make_shared<Block>();
    block->SetPosition(rect.origin);
    block->SetContentSize(rect.size);
    block->SetColor(color);
    block->SetOpacity(color.a);
    return block;
}

void Block::Draw(Graphics& graphics, const Transform& transform) {
    graphics.DrawSolid(CornersOf({{}, GetContentSize()}, transform), GetTint());
}

}  // namespace crumb
