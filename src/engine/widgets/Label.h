#pragma once

#include "engine/platform/Graphics.h"
#include "engine/scene/Node.h"

namespace crumb {

/// A text of one or more lines, never wrapped, anchored at its centre. Its content size is that of its lines.
class Label : public Node {
public:
    enum class Alignment { Left, Center };

    Label(std::string text, const std::string& font, float size);

    static Ref<Label> create(const std::string& text, const std::string& font, float size) {
        return std::make_shared<Label>(text, font, size);
    }

    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    float GetFontSize() const { return m_style.size; }
    /// How wide the text shows: the spaces that end a line take room but show nothing.
    float GetShownWidth() const;

    /// White at first. The node's colour tints the text and its outline alike.
    void SetTextColor(Color color) { m_textColor = color; }
    Color GetTextColor() const { return m_textColor; }
    /// A width of 1 is a hairline, 3 a heavy outline.
    void SetOutline(Color color, int width);
    void SetBold();
    /// How the lines stand to each other; centred at first.
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }

    void Draw(Graphics& graphics, const Transform& transform) override;

private:
    struct Line {
        std::string text;
        std::optional<float> width;  ///< none when the font is broken
    };

    void LayOut();

    std::string m_text;
    std::vector<Line> m_lines;
    TextStyle m_style;
    Color m_textColor;
    Color m_outlineColor = colors::kClear;
    Alignment m_alignment = Alignment::Center;
};

}  // namespace crumb
