/*
 * Measures text by adding up glyph advances taken from a face opened at one reference size.
 * MeasureLine decodes the line and asks Advance for each glyph, and FaceOf opens a font on first
 * use. Advances are kept per font in ems, so any point size is served by one multiplication at the
 * end.
 */
#include "host/common/FontMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

namespace crumb {
namespace {

/// Large enough that whole-pixel advances lose nothing worth seeing.
constexpr int kReferenceSize = 512;

}  // namespace

FontMetrics::FontMetrics() {
    TTF_Init();
}

FontMetrics::~FontMetrics() {
    // Fonts have to be closed while SDL_ttf still runs; left to the member's own destruction, they
    // would go after TTF_Quit.
    m_faces.clear();
    TTF_Quit();
}

FontMetrics::Face& FontMetrics::FaceOf(const std::string& path) {
    auto found = m_faces.find(path);
    if (found == m_faces.end()) {
        // A font that fails to open is kept as null, so its path is not tried again.
        found = m_faces.emplace(path, Face{{TTF_OpenFont(path.c_str(), kReferenceSize), TTF_CloseFont}, {}}).first;
    }
    return found->second;
}

std::optional<float> FontMetrics::Advance(char32_t glyph, const TextStyle& style) {
    Face& face = FaceOf(style.fontPath);
    if (!face.font) {
        return std::nullopt;
    }
    const auto [entry, isNew] = face.advances.try_emplace(glyph);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face.font.get(), glyph, nullptr, nullptr, nullptr, nullptr, &pixels);
        // 256 pixels become 256 / 512 = 0.5 em. Bold is added only on return, so both weights
        // share the entry.
        entry->second = static_cast<float>(pixels) / kReferenceSize;
    }
    return entry->second + (style.bold ? kBoldGain : 0);
}

std::optional<float> FontMetrics::MeasureLine(const std::string& line, const TextStyle& style) {
    float ems = 0;
    for (const char32_t glyph : DecodeUtf8(line)) {
        const std::optional<float> advance = Advance(glyph, style);
        if (!advance) {
            return std::nullopt;
        }
        ems += *advance;
    }
    return ems * style.size;
}

std::u32string DecodeUtf8(const std::string& text) {
    constexpr char32_t kReplacement = U'\uFFFD';
    std::u32string glyphs;
    rapidjson::MemoryStream stream(text.data(), text.size());
    // Even a failed decode takes at least one byte, so malformed text cannot stall the loop.
    while (stream.Tell() < text.size()) {
        unsigned glyph = 0;
        glyphs.push_back(rapidjson::UTF8<>::Decode(stream, &glyph) ? glyph : kReplacement);
    }
    return glyphs;
}

}  // namespace crumb
