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
    struct Capacity {
        PixelSize pageSize;
        std::size_t mostPages;
    };
    /// Enough for the first screen, which would otherwise wait for a large page to be cleared.
    static constexpr Capacity kAtLaunch{{256, 512}, 1};
    /// Software GL keeps a whole page in memory, and a few screens at phone size fill about one of these.
    static constexpr Capacity kInUse{{2048, 1024}, 12};

    explicit TexturePages(const Capacity& capacity);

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
        explicit Page(PixelSize size) : pageSize(size), texture(size, GlTexture::Wrap::Clamp) {}

        PixelSize pageSize;
        GlTexture texture;
        std::vector<Shelf> shelves;
        TextureRegion white;

        std::optional<glm::ivec2> Reserve(PixelSize size);
        std::optional<TextureRegion> Add(const Bitmap& bitmap);
    };

    Page& OpenPage();

    Capacity m_capacity;
    std::list<Page> m_pages;
    std::list<GlTexture> m_loneTextures;
};

}  // namespace crumb
