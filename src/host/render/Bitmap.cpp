/*
 * Keeps pictures as RGBA bytes in an SDL surface that the Bitmap owns, and measures, shrinks and
 * cuts them. A file passes through Load into Adopt, which brings it to one pixel format and
 * premultiplies it. The measuring and copying methods rely on both, and reach the pixels through
 * Pixels(), directly or by row.
 */
#include "host/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <glm/common.hpp>
#include <new>

namespace crumb {
namespace {

// RGBA32 fixes the order of the bytes in memory on any machine, which is the order GL_RGBA with
// GL_UNSIGNED_BYTE expects.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
static_assert(sizeof(Color) == SDL_BYTESPERPIXEL(kFormat));

bool HasInk(Color pixel) {
    return pixel.a != 0;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface) : m_surface(surface, SDL_FreeSurface) {
    if (!surface) {
        throw std::bad_alloc();
    }
}

Bitmap::Bitmap(PixelSize size, Color fill) : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, kFormat)) {
    // SDL hands out new surfaces zeroed, so a clear bitmap needs no filling.
    if (fill != colors::kClear) {
        std::ranges::fill(Pixels(), fill);
    }
}

std::optional<Bitmap> Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) {
        return std::nullopt;
    }
    // Owned from here on. The conversion below still reads the old surface, which is freed when
    // the assignment replaces it.
    Bitmap bitmap(surface);
    if (surface->format->format != kFormat) {
        bitmap = Bitmap(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
    }
    for (Color& pixel : bitmap.Pixels()) {
        if (pixel.a != 255) {
            pixel = Premultiplied(pixel);
        }
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    return Adopt(IMG_Load(path.c_str()));
}

bool Bitmap::SavePng(const std::string& path) const {
    return IMG_SavePNG(m_surface.get(), path.c_str()) == 0;
}

std::span<Color> Bitmap::Pixels() const {
    // Pixels of four bytes need no padding at the end of a row, so width times height covers them
    // without a gap.
    return {static_cast<Color*>(m_surface->pixels), static_cast<std::size_t>(m_surface->w) * m_surface->h};
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(Pixels(), [](Color pixel) { return pixel.a == 255; });
}

bool Bitmap::IsOneColor() const {
    // When no two neighbours differ, all pixels are equal.
    return std::ranges::adjacent_find(Pixels(), std::not_equal_to()) == Pixels().end();
}

PixelRect Bitmap::FindInk() const {
    // Both start at the opposite extreme. Ink at (1, 2) alone gives low (1, 2), high (2, 3) and
    // size (1, 1); without ink the difference is negative and becomes 0.
    glm::ivec2 low = GetSize();
    glm::ivec2 high{0, 0};
    for (int y = 0; y < m_surface->h; ++y) {
        const std::span<Color> row = Row(y);
        if (const auto first = std::ranges::find_if(row, HasInk); first != row.end()) {
            const auto pastLast = std::find_if(row.rbegin(), row.rend(), HasInk).base();
            low = glm::min(low, glm::ivec2(first - row.begin(), y));
            high = glm::max(high, glm::ivec2(pastLast - row.begin(), y + 1));
        }
    }
    return {low, glm::max(high - low, 0)};
}

void Bitmap::Halve(int times) {
    for (int i = 0; i < times; ++i) {
        // Rounding up keeps a side from reaching 0: 5 becomes 3, 2, then 1.
        Bitmap half((GetSize() + 1) / 2);
        SDL_SoftStretchLinear(m_surface.get(), nullptr, half.m_surface.get(), nullptr);
        *this = std::move(half);
    }
}

Bitmap Bitmap::Copy(const PixelRect& area, Beyond beyond) const {
    Bitmap copy(area.size);
    for (int y = 0; y < area.size.y; ++y) {
        const std::span<Color> row = copy.Row(y);
        for (int x = 0; x < area.size.x; ++x) {
            const glm::ivec2 wanted = area.origin + glm::ivec2(x, y);
            const glm::ivec2 nearest = glm::clamp(wanted, glm::ivec2(0), GetSize() - 1);
            // The copy starts out clear, so a skipped pixel stays transparent.
            if (nearest == wanted || beyond == Beyond::Edge) {
                row[x] = At(nearest.x, nearest.y);
            }
        }
    }
    return copy;
}

}  // namespace crumb
