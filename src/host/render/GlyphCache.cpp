#include "host/render/GlyphCache.h"

#include <algorithm>
#include <cmath>

#include "host/common/FontMetrics.h"

namespace crumb {
namespace {

/// Glyphs land between the window's pixels; stored somewhat finer than those, they stay sharp there.
constexpr float kFineness = 1.4f;
constexpr float kMostExtraPixels = 12;
constexpr float kStepsPerDoubling = 3;
constexpr float kSmallestSize = 6;
constexpr float kLargestSize = 384;
/// SDL_ttf's outlines are whole pixels wide. Drawing at least this large and reducing gives the widths between.
constexpr int kSmallestRasterSize = 96;
/// Added to every stroke, in ems: as they come, the faces are too thin beside the pictures and inside an outline.
constexpr float kExtraWeight = 0.03f;

int StoredSize(float pixelsPerEm) {
    const float wanted =
        std::clamp(std::min(pixelsPerEm * kFineness, pixelsPerEm + kMostExtraPixels), kSmallestSize, kLargestSize);
    return static_cast<int>(std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling));
}

/// Thickens every stroke to the right and downwards, into a clear margin that has to be there.
void Thicken(Bitmap& glyph, PixelSize gain) {
    const std::span<Color> pixels = glyph.Pixels();
    const auto smear = [pixels](std::size_t distance, int times) {
        for (; times > 0; --times) {
            for (std::size_t i = pixels.size() - 1; i >= distance; --i) {
                if (pixels[i - distance].a > pixels[i].a) {
                    pixels[i] = pixels[i - distance];
                }
            }
        }
    };
    smear(1, gain.x);
    smear(glyph.GetSize().x, gain.y);
}

}  // namespace

GlyphCache::Face& GlyphCache::FaceOf(const TextStyle& style) {
    const auto [entry, isNew] = m_faces.try_emplace(style.fontPath);
    Face& face = entry->second;
    if (isNew) {
        face.font.reset(TTF_OpenFont(style.fontPath.c_str(), kSmallestRasterSize));
    }
    if (isNew && face.font) {
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
        int top = 0;
        TTF_GlyphMetrics32(face.font.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        face.capitalHeight = static_cast<float>(top) / kSmallestRasterSize;
    }
    return face;
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, const TextStyle& style, Layer layer, float pixelsPerEm) {
    Key key{.character = character, .size = StoredSize(pixelsPerEm), .outline = 0, .halvings = 0, .bold = style.bold};
    for (; key.size < kSmallestRasterSize; key.size *= 2) {
        ++key.halvings;
    }
    if (layer == Layer::Outline) {
        const float ems = std::min(style.outline / style.size, 1.0f);
        key.outline = static_cast<int>(std::lround(ems * static_cast<float>(key.size)));
    }

    Face& face = FaceOf(style);
    const auto [entry, isNew] = face.glyphs.try_emplace(key);
    if (isNew && face.font) {
        entry->second = Rasterise(face.font.get(), key);
    }
    return entry->second;
}

GlyphCache::Glyph GlyphCache::Rasterise(TTF_Font* font, const Key& key) {
    const auto em = static_cast<float>(key.size);
    TTF_SetFontSize(font, key.size);
    TTF_SetFontOutline(font, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, key.character, &left, nullptr, nullptr, &top, nullptr);
    // SDL_ttf's picture is as high as a line, and grows by whatever sticks out of it.
    const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(top, TTF_FontAscent(font))) + key.outline;

    TTF_SetFontOutline(font, key.outline);
    const std::optional<Bitmap> line =
        Bitmap::Adopt(TTF_RenderGlyph32_Blended(font, key.character, {255, 255, 255, 255}));
    const PixelRect ink = line ? line->FindInk() : PixelRect{};
    if (ink.size.x == 0) {
        return {};
    }

    const int storedPixel = 1 << key.halvings;
    const PixelSize gain(std::lround((kExtraWeight + (key.bold ? kBoldGain : 0)) * em), std::lround(kExtraWeight * em));
    const PixelSize storedSize = (ink.size + gain + storedPixel - 1) / storedPixel + 2;
    const PixelRect cut{ink.origin - storedPixel, storedSize * storedPixel};
    Bitmap glyph = line->Copy(cut, Bitmap::Beyond::Clear);
    Thicken(glyph, gain);
    glyph.Halve(key.halvings);

    const Vec2 bottomLeft(cut.origin.x - pen.x, pen.y - cut.origin.y - cut.size.y);
    const Vec2 recentring = Vec2(-kExtraWeight, kExtraWeight) / 2.0f;
    return {m_pages.AddShared(glyph), {bottomLeft / em + recentring, Vec2(cut.size) / em}};
}

}  // namespace crumb
