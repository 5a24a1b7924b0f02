#pragma once

#include <map>
#include <string>

#include "engine/platform/Graphics.h"
#include "host/render/TexturePages.h"

namespace crumb {

struct PictureFile {
    std::string path;
    Vec2 pixelSize{};
};

/// Decodes a picture when it is first drawn, halved as often as its size on screen allows. That keeps it smooth under
/// the cheapest filter, and what is never seen costs neither time nor memory.
class PictureCache {
public:
    struct Picture {
        TextureRegion region;
        /// Set in place of the region when every pixel is alike. Premultiplied.
        std::optional<Color> onlyColor{};
        /// The part that is not transparent, in fractions of the picture from its top left.
        Rect ink{{0, 0}, {1, 1}};
        /// Opaque, and large enough that drawing it without blending is worth a call of its own.
        bool isBackdrop = false;
    };

    explicit PictureCache(TexturePages& pages) : m_pages(pages) {}

    const Picture& Get(const PictureFile& file, const ImageQuad& quad, float pixelsPerPoint);

private:
    enum class Use { Whole, Part, Shaded, Tiled };
    struct Key {
        int image;
        int halvings;
        Use use;

        auto operator<=>(const Key&) const = default;
    };

    static Use UseOf(const ImageQuad& quad);
    Picture Load(const PictureFile& file, const Key& key);

    TexturePages& m_pages;
    std::map<Key, Picture> m_pictures;
};

}  // namespace crumb
