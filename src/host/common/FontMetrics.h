#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Graphics.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for TTF_Font

namespace crumb {

/// Measures text in the same way for every host and every window: as the sum of its glyphs' advances at one large size.
class FontMetrics {
public:
    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    /// In points; nothing when the font cannot be opened.
    std::optional<float> MeasureLine(const std::string& line, const TextStyle& style);
    /// How far the glyph moves the pen, in ems.
    std::optional<float> Advance(char32_t glyph, const TextStyle& style);

private:
    struct Face {
        std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> font;
        std::map<char32_t, float> advances;
    };

    Face& FaceOf(const std::string& path);

    std::map<std::string, Face> m_faces;
};

/// What bold adds to each glyph's width, in ems.
inline constexpr float kBoldGain = 0.02f;

/// The code points of a UTF-8 text.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace crumb
