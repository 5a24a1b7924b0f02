#include "host/render/PictureCache.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/widgets/Painting.h"

namespace crumb {
namespace {

/// Bilinear filtering starts to skip pixels at a half.
constexpr float kSmallestSmoothScale = 0.55f;
constexpr int kMostHalvings = 3;
/// Any more would blend the frames of a sheet across the gaps between them.
constexpr int kMostHalvingsOfSheet = 2;
constexpr int kLargestSharedArea = 512 * 384;

/// Window pixels to a picture pixel, along the axis that is stretched more.
float ScaleOnScreen(const ImageQuad& quad, Vec2 pixelSize, float pixelsPerPoint) {
    const Vec2 shown = glm::max(glm::abs(quad.bottomRightUv - quad.topLeftUv) * pixelSize, 1.0f);
    const float width = glm::distance(quad.corners[0], quad.corners[1]);
    const float height = glm::distance(quad.corners[0], quad.corners[3]);
    return pixelsPerPoint * std::max(width / shown.x, height / shown.y);
}

int CountHalvings(float scale, int most) {
    int halvings = 0;
    for (; halvings < most && scale < kSmallestSmoothScale; ++halvings) {
        scale *= 2;
    }
    return halvings;
}

bool HasTileSize(PixelSize size) {
    return std::has_single_bit(static_cast<unsigned>(size.x)) && std::has_single_bit(static_cast<unsigned>(size.y));
}

/// With the pixel around it that filtering spreads it into.
Rect InkFractions(const Bitmap& bitmap) {
    const PixelRect ink = bitmap.FindInk();
    const Vec2 size = bitmap.GetSize();
    const Vec2 from = glm::max(Vec2(ink.origin - 1) / size, 0.0f);
    const Vec2 to = glm::min(Vec2(ink.origin + ink.size + 1) / size, 1.0f);
    return {from, to - from};
}

}  // namespace

PictureCache::Use PictureCache::UseOf(const ImageQuad& quad) {
    constexpr float kTolerance = 0.02f;
    const Vec2 span = glm::abs(quad.bottomRightUv - quad.topLeftUv);
    if (quad.shader) {
        return std::max(span.x, span.y) > 1 + kTolerance ? Use::Tiled : Use::Shaded;
    }
    return std::min(span.x, span.y) < 1 - kTolerance ? Use::Part : Use::Whole;
}

const PictureCache::Picture& PictureCache::Get(const PictureFile& file, const ImageQuad& quad, float pixelsPerPoint) {
    const Use use = UseOf(quad);
    const int halvings = CountHalvings(ScaleOnScreen(quad, file.pixelSize, pixelsPerPoint),
                                       use == Use::Part ? kMostHalvingsOfSheet : kMostHalvings);
    const Key key{quad.image, halvings, use};
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) {
        found = m_pictures.emplace(key, Load(file, key)).first;
    }
    return found->second;
}

PictureCache::Picture PictureCache::Load(const PictureFile& file, const Key& key) {
    std::optional<Bitmap> bitmap = Bitmap::Load(file.path);
    if (!bitmap) {
        LogError("broken picture: " + file.path);
        return {.region{}, .onlyColor = kPlaceholderColor};
    }
    bitmap->Halve(key.halvings);
    const PixelSize size = bitmap->GetSize();

    if (key.use == Use::Shaded || key.use == Use::Tiled) {
        const bool repeats = key.use == Use::Tiled || HasTileSize(size);
        return {.region = m_pages.AddAlone(*bitmap, repeats ? GlTexture::Wrap::Repeat : GlTexture::Wrap::Clamp),
                .isBackdrop = bitmap->IsOpaque()};
    }
    if (bitmap->IsOneColor()) {
        return {.region{}, .onlyColor = bitmap->At(0, 0)};
    }
    // The frames of a sheet stand between the other cells of the board, so even a large sheet shares a page.
    if (key.use == Use::Part || size.x * size.y <= kLargestSharedArea) {
        return {.region = m_pages.AddShared(*bitmap), .ink = InkFractions(*bitmap)};
    }
    return {.region = m_pages.AddAlone(*bitmap, GlTexture::Wrap::Clamp),
            .ink = InkFractions(*bitmap),
            .isBackdrop = bitmap->IsOpaque()};
}

}  // namespace crumb
