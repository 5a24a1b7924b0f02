/*
 * Splits a text at its line breaks, measures every line through the host's graphics and draws the
 * lines from the top down. The measured widths stay in m_lines, so a change to the text or to
 * boldness has to run LayOut again, which also sets the content size. Colours and alignment are
 * read only when drawing and need no new layout. A line that could not be measured keeps its place
 * and shows as a solid block.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/widgets/Painting.h"

namespace crumb {
namespace {

/// Points of outline to a unit of its width, on a design that is 465 points wide.
constexpr float kOutlineUnit = 0.6f;
constexpr float kOutlineDesignWidth = 465;

}  // namespace

Label::Label(std::string text, const std::string& font, float size) : m_text(std::move(text)) {
    m_style.fontPath = Engine::Get().GetAssets().FullPath(font);
    m_style.size = std::max(size, 0.0f);
    SetAnchor({0.5f, 0.5f});
    LayOut();
}

void Label::SetText(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        LayOut();
    }
}

float Label::GetShownWidth() const {
    float width = 0;
    for (const Line& line : m_lines) {
        // On a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
        // shown part is empty.
        const std::string shown = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
        width = std::max(width, Engine::Get().GetHost().graphics.MeasureLine(shown, m_style).value_or(m_style.size));
    }
    return width;
}

void Label::SetOutline(Color color, int width) {
    // A narrower design has larger points and smaller fonts; the outline keeps its proportion to them.
    const float proportion = std::min(Engine::Get().GetView().GetDesignSize().x / kOutlineDesignWidth, 1.0f);
    m_outlineColor = color;
    // Width 3 gives 1.8 on a design 465 or more wide, and 1.2 on one 310 wide.
    m_style.outline = static_cast<float>(width) * kOutlineUnit * proportion;
}

void Label::SetBold() {
    m_style.bold = true;
    LayOut();
}

void Label::LayOut() {
    m_lines.clear();
    float width = 0;
    // The `<=` gives a text that ends in a line break its last, empty line: "a\n" makes two lines.
    // An empty text makes none, so its height is 0.
    for (std::size_t start = 0; !m_text.empty() && start <= m_text.size();) {
        const std::size_t end = std::min(m_text.find('\n', start), m_text.size());
        Line& line = m_lines.emplace_back(Line{m_text.substr(start, end - start), std::nullopt});
        line.width = Engine::Get().GetHost().graphics.MeasureLine(line.text, m_style);
        if (!line.width) {
            LogError("missing or broken font: " + m_style.fontPath);
        }
        width = std::max(width, line.width.value_or(m_style.size));
        start = end + 1;
    }
    SetContentSize({width, static_cast<float>(m_lines.size()) * m_style.size * TextStyle::kLineHeight});
}

void Label::Draw(Graphics& graphics, const Transform& transform) {
    const float lineHeight = m_style.size * TextStyle::kLineHeight;
    float y = Height();
    for (const Line& line : m_lines) {
        y -= lineHeight;
        if (!line.width) {
            graphics.DrawSolid(CornersOf({{0, y}, {Width(), lineHeight}}, transform), kPlaceholderColor);
            continue;
        }
        Transform placed = transform;
        // Only the translation is replaced, so the line keeps the label's scale and turn.
        placed[2] = Apply(transform, {m_alignment == Alignment::Center ? (Width() - *line.width) / 2 : 0, y});
        graphics.DrawLine(line.text, m_style, placed, m_textColor * GetTint(), m_outlineColor * GetTint());
    }
}

}  // namespace crumb
