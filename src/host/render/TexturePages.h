#pragma once

#include <list>
#include <vector>

#include "engine/core/Geometry.h"
#include "host/render/GlTexture.h"

namespace crumb {

/// A rectangle of a texture, in the texture's own coordinates.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};

    /// The part between two points given as fractions of this region.
    TextureRegion Part(Vec2 from, Vec2 to) const {
        const Vec2 size = bottomRight - topLeft;
        return {texture, topLeft + from * size, topLeft + to * size};
    }
};

/// Owns every texture. Small pictures and glyphs share large pages, so that they can be drawn in one call.
class TexturePages {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kLongestSharedSide = kPageSide / 2;

    TexturePages();

    /// A bitmap too large to share a page gets a texture of its own.
    TextureRegion AddShared(const Bitmap& bitmap);
    TextureRegion AddAlone(const Bitmap& bitmap, GlTexture::Wrap wrap);
    /// Plain white, on the given texture when that is a page.
    TextureRegion GetWhite(GLuint preferredTexture) const;

    /// True once so much has gathered, as it does while the window is resized, that it is better to start afresh.
    bool IsCrowded() const;

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth = 0;
    };
    struct Page {
        GlTexture texture{{kPageSide, kPageSide}, GlTexture::Wrap::Clamp};
        std::vector<Shelf> shelves;
        TextureRegion white;

        std::optional<glm::ivec2> Reserve(PixelSize size);
        std::optional<TextureRegion> Add(const Bitmap& bitmap);
    };

    Page& OpenPage();

    std::list<Page> m_pages;
    std::list<GlTexture> m_loneTextures;
};

}  // namespace crumb
