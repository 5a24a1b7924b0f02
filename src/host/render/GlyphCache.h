#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/platform/Graphics.h"
#include "host/render/TexturePages.h"

namespace crumb {

/// White glyphs and their outlines, drawn for the size that they have in the window. Sizes go in steps, so that a
/// pulsing label needs only a few. SDL_ttf must be running for as long as the cache lives.
class GlyphCache {
public:
    struct Glyph {
        TextureRegion region;
        Rect box;  ///< in ems from the pen on the baseline; of size 0 for a space
    };
    enum class Layer { Outline, Fill };

    explicit GlyphCache(TexturePages& pages) : m_pages(pages) {}

    const Glyph& Get(char32_t character, const TextStyle& style, Layer layer, float pixelsPerEm);
    /// In ems.
    float GetCapitalHeight(const TextStyle& style) { return FaceOf(style).capitalHeight; }

private:
    struct Key {
        char32_t character;
        int size;     ///< the em at which it is rasterised, in pixels
        int outline;  ///< in the same pixels
        int halvings;
        bool bold;

        auto operator<=>(const Key&) const = default;
    };
    struct Face {
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
        float capitalHeight = 0;
        std::map<Key, Glyph> glyphs;
    };

    Face& FaceOf(const TextStyle& style);
    Glyph Rasterise(TTF_Font* font, const Key& key);

    TexturePages& m_pages;
    std::map<std::string, Face> m_faces;
};

}  // namespace crumb
