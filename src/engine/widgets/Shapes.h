/*
 * Provides two nodes that need no picture: one gathers coloured lines and draws them in the order
 * they were added, the other fills its content box.
 */
#pragma once

#include "engine/scene/Node.h"

namespace crumb {

/// Straight lines in the node's own space.
class LineNode : public Node {
public:
    explicit LineNode(float width) : m_width(width) {}

    static Ref<LineNode> create(float width) { return std::make_shared<LineNode>(width); }

    void AddLine(Vec2 from, Vec2 to, Color color) { m_lines.push_back({from, to, color}); }
    void AddOutline(const Rect& rect, Color color);

    // Adding lines leaves the content size as it is, so the node's box does not tell where they
    // lie.
    bool ShowsIn(const Rect& /*area*/, const Transform& /*transform*/) const override { return true; }
    void Draw(Graphics& graphics, const Transform& transform) override;

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        Color color;
    };

    // Shared by all the lines, with half on either side of each.
    float m_width;
    std::vector<Line> m_lines;
};

/// A rectangle of one colour.
class Block : public Node {
public:
    static Ref<Block> create(const Rect& rect, Color color);

    void Draw(Graphics& graphics, const Transform& transform) override;
};

}  // namespace crumb
