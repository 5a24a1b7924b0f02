#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Color.h"

namespace crumb {

using PixelSize = glm::ivec2;

struct PixelRect {
    glm::ivec2 origin{};
    PixelSize size{};
};

/// Pixels in memory, the top row first. Their alpha is premultiplied, so that filtering leaves no dark fringe.
class Bitmap {
public:
    explicit Bitmap(PixelSize size, Color fill = colors::kClear);

    /// Takes over a surface with straight alpha, as SDL's loaders return it. Null gives nothing.
    static std::optional<Bitmap> Adopt(SDL_Surface* surface);
    static std::optional<Bitmap> Load(const std::string& path);
    [[nodiscard]] bool SavePng(const std::string& path) const;

    PixelSize GetSize() const { return {m_surface->w, m_surface->h}; }
    /// The rows follow each other without a gap.
    std::span<Color> Pixels() const;
    std::span<Color> Row(int y) const { return Pixels().subspan(std::ptrdiff_t{y} * m_surface->w, m_surface->w); }
    Color At(int x, int y) const { return Row(y)[x]; }

    bool IsOpaque() const;
    bool IsOneColor() const;
    /// The smallest rectangle around all that is not transparent; its size is 0 when there is nothing.
    PixelRect FindInk() const;

    void Halve(int times);
    /// A copy of the area. What lies beyond the bitmap repeats its nearest edge, or is transparent.
    enum class Beyond { Edge, Clear };
    Bitmap Copy(const PixelRect& area, Beyond beyond) const;

private:
    explicit Bitmap(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_surface;
};

constexpr Color Premultiplied(Color color) {
    return color.WithAlpha(255) * Color{color.a, color.a, color.a, color.a};
}

}  // namespace crumb
