/*
 * Packs bitmaps into shared pages, each filled with horizontal shelves from the top down, and
 * gives the larger ones a texture of their own. AddShared tries the pages in order and opens
 * another when none has room; Page::Add reserves a place, writes the bordered bitmap and returns
 * the region without its border. Space is never given back while the object lives.
 */
#include "host/render/TexturePages.h"

#include <algorithm>

namespace crumb {
namespace {

/// Around each bitmap its edge is repeated, so that filtering reads no neighbour and tiles meet without a seam.
constexpr int kBorder = 1;
/// Shelf heights are multiples of this, so that bitmaps of about one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

TexturePages::TexturePages(const Capacity& capacity) : m_capacity(capacity) {
    OpenPage();
}

TexturePages::Page& TexturePages::OpenPage() {
    Page& page = m_pages.emplace_back(m_capacity.pageSize);
    // A new page gets its white pixel before anything else, so every page can serve GetWhite. With
    // its border it takes 3 by 3 pixels on a shelf 8 high.
    page.white = page.Add(Bitmap({1, 1}, colors::kWhite)).value();
    return page;
}

std::optional<glm::ivec2> TexturePages::Page::Reserve(PixelSize size) {
    // Rounds up to a whole step: 17 becomes 24, and 24 stays 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A shelf may be up to half as high again, so a height of 24 accepts shelves of 24 and 32
        // but not 40, which would waste too much.
        const bool suits = candidate.height >= height && candidate.height <= height * 3 / 2;
        return suits && candidate.usedWidth + size.x <= pageSize.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > pageSize.y) {
            return std::nullopt;
        }
        // The width is not checked for a new shelf; AddShared has already refused what is wider
        // than a page.
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    shelf->usedWidth += size.x;
    return glm::ivec2(shelf->usedWidth - size.x, shelf->top);
}

std::optional<TextureRegion> TexturePages::Page::Add(const Bitmap& bitmap) {
    const PixelRect bordered{glm::ivec2(-kBorder), bitmap.GetSize() + 2 * kBorder};
    const std::optional<glm::ivec2> place = Reserve(bordered.size);
    if (!place) {
        return std::nullopt;
    }
    texture.Write(*place, bitmap.Copy(bordered, Bitmap::Beyond::Edge));
    // Steps inside the border, so that the region covers just the bitmap's own pixels.
    const Vec2 topLeft = *place + kBorder;
    return TextureRegion{texture.GetName(), topLeft / Vec2(pageSize),
                         (topLeft + Vec2(bitmap.GetSize())) / Vec2(pageSize)};
}

TextureRegion TexturePages::AddShared(const Bitmap& bitmap) {
    // Half the page's height leaves room for the white pixel's shelf, the border and the rounding,
    // so adding to a fresh page cannot fail. Pages of 2048 by 1024 take sides of up to 512.
    const int longestSide = std::min(m_capacity.pageSize.x - 2 * kBorder, m_capacity.pageSize.y / 2);
    if (std::max(bitmap.GetSize().x, bitmap.GetSize().y) > longestSide) {
        return AddAlone(bitmap, GlTexture::Wrap::Clamp);
    }
    for (Page& page : m_pages) {
        if (const std::optional<TextureRegion> region = page.Add(bitmap)) {
            return *region;
        }
    }
    return OpenPage().Add(bitmap).value();
}

TextureRegion TexturePages::AddAlone(const Bitmap& bitmap, GlTexture::Wrap wrap) {
    GlTexture& texture = m_loneTextures.emplace_back(bitmap.GetSize(), wrap);
    texture.Write({0, 0}, bitmap);
    return {texture.GetName()};
}

TextureRegion TexturePages::GetWhite(GLuint preferredTexture) const {
    const auto page =
        std::ranges::find(m_pages, preferredTexture, [](const Page& each) { return each.texture.GetName(); });
    // The constructor opened a page, so there is a first one to fall back on when the texture is a
    // lone one or 0.
    return (page != m_pages.end() ? *page : m_pages.front()).white;
}

bool TexturePages::IsCrowded() const {
    // Only shared pages count here, not the textures made by AddAlone.
    return m_pages.size() > m_capacity.mostPages;
}

}  // namespace crumb
