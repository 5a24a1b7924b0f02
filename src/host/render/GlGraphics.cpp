/*
 * Turns the pictures, solids and text of a frame into textured quads for one batch. CreateView has
 * to come before any frame, and makes the window first because that brings the GL context.
 * BeginFrame then fixes the visible area, the viewport and the scale; the drawing methods look up
 * texture regions and add quads; EndFrame clears if it must and flushes the batch. Colours are
 * premultiplied before they reach the batch.
 */
#include "host/render/GlGraphics.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/widgets/Painting.h"
#include "host/common/PngSize.h"

namespace crumb {
namespace {

/// Cuts the picture's transparent margins off the quad. False when nothing is left.
bool CropToInk(ImageQuad& quad, const Rect& ink) {
    const Vec2 span = quad.bottomRightUv - quad.topLeftUv;
    const Vec2 from = glm::clamp(quad.topLeftUv, ink.origin, ink.origin + ink.size);
    const Vec2 to = glm::clamp(quad.bottomRightUv, ink.origin, ink.origin + ink.size);
    // A quad wholly outside the ink has both ends clamped to the same edge. This also catches an
    // empty span before the divisions below.
    if (from.x == to.x || from.y == to.y) {
        return false;
    }
    // Corners that stay must not move by a rounding error, or tiles would part.
    const Vec2 across = quad.corners[1] - quad.corners[0];
    // Corners 0 and 1 are the bottom left and right, 2 and 3 the top right and left.
    const Vec2 down = quad.corners[0] - quad.corners[3];
    // These are the shares to cut, with tail zero or negative. For u from 0 to 1 and ink from 0.25
    // to 0.75, head.x is 0.25 and tail.x is -0.25, so each side moves inwards by a quarter of the
    // width. A mirrored quad works too, as its negative span cancels the sign.
    const Vec2 head = (from - quad.topLeftUv) / span;
    const Vec2 tail = (to - quad.bottomRightUv) / span;
    quad.corners[0] += across * head.x + down * tail.y;
    quad.corners[1] += across * tail.x + down * tail.y;
    quad.corners[2] += across * tail.x + down * head.y;
    quad.corners[3] += across * head.x + down * head.y;
    quad.topLeftUv = from;
    quad.bottomRightUv = to;
    return true;
}

// Opposite corners describe the whole quad only while it is upright. A turned quad counts as not
// covering, which costs some drawing but never drops anything visible. The slack absorbs rounding
// at the edges.
bool Covers(const Corners& corners, const Rect& area) {
    constexpr float kSlack = 0.01f;
    const bool isUpright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
    const Vec2 low = glm::min(corners[0], corners[2]) - kSlack;
    const Rect box{low, glm::max(corners[0], corners[2]) + kSlack - low};
    return isUpright && box.Contains(area.origin) && box.Contains(area.origin + area.size);
}

}  // namespace

std::unique_ptr<GlGraphics> GlGraphics::CreateOffscreen(Vec2 windowSize) {
    return std::make_unique<GlGraphics>(WindowOptions{.size = windowSize, .display = Display::Kind::Offscreen});
}

void GlGraphics::CreateView(const std::string& title, const GlAttributes& attributes) {
    m_window.emplace(m_options, title, attributes);
    m_batch.emplace();
    m_textures.emplace(TexturePages::kAtLaunch);
}

std::optional<LoadedImage> GlGraphics::LoadImage(const std::string& path) {
    const std::optional<Vec2> size = ReadPngSize(path);
    if (!size) {
        return std::nullopt;
    }
    // The index is the image's number for DrawImage, so entries must keep their places. The pixels
    // are not needed until the picture is drawn.
    m_files.push_back({path, *size});
    return LoadedImage{static_cast<int>(m_files.size()) - 1, *size};
}

std::optional<int> GlGraphics::LoadShader(const std::string& vertexSource, const std::string& fragmentSource) {
    // Needs CreateView first, as there is no batch before it.
    return m_batch->AddProgram(vertexSource, fragmentSource);
}

std::optional<float> GlGraphics::MeasureLine(const std::string& line, const TextStyle& style) {
    return m_fonts.MeasureLine(line, style);
}

void GlGraphics::BeginFrame(const Rect& visibleArea) {
    // Pages and both caches go together, since the caches hold regions of the pages. It has to
    // happen before the frame's first quad, because quads in the batch refer to those regions too.
    if (m_textures->pages.IsCrowded()) {
        m_textures.emplace(TexturePages::kInUse);
    }
    m_area = visibleArea;
    m_drawableSize = m_window->GetDrawableSize();
    // A drawable of 1000 by 600 and an area of 400 by 300 give a viewport of 800 by 600 at (100,
    // 0), and 2 pixels per point.
    m_viewport.size = FitInto(m_drawableSize, visibleArea.size);
    m_viewport.origin = (m_drawableSize - m_viewport.size) / 2;
    m_pixelsPerPoint = static_cast<float>(m_viewport.size.y) / visibleArea.size.y;
    m_hasBackdrop = false;
}

void GlGraphics::DrawImage(const ImageQuad& quad) {
    const PictureCache::Picture& picture = m_textures->pictures.Get(m_files.at(quad.image), quad, m_pixelsPerPoint);
    // With premultiplied colours, alpha 0 hides nothing beneath, so an additive quad just adds its
    // light. Its own alpha has already dimmed the colour.
    const Color color = Premultiplied(quad.color).WithAlpha(quad.additive ? 0 : quad.color.a);
    if (picture.onlyColor) {
        DrawPremultiplied(quad.corners, *picture.onlyColor * color);
        return;
    }
    ImageQuad shown = quad;
    // A shader may colour places where the picture is transparent, so its quad keeps its full
    // size.
    if (!quad.shader && !CropToInk(shown, picture.ink)) {
        return;
    }
    // Fading and additive quads have an alpha below 255 here, so neither can pass for a backdrop.
    const bool isOpaque = picture.isBackdrop && color.a == 255;
    if (isOpaque && Covers(shown.corners, m_area)) {
        // Everything added so far would be hidden, so it need not be drawn. EndFrame can then do
        // without clearing as well.
        m_batch->Discard();
        m_hasBackdrop = true;
    }
    m_batch->Add({.corners = shown.corners,
                  .region = picture.region.Part(shown.topLeftUv, shown.bottomRightUv),
                  .color = color,
                  .blends = !isOpaque,
                  .shader = quad.shader});
}

void GlGraphics::DrawSolid(const Corners& corners, Color color) {
    DrawPremultiplied(corners, Premultiplied(color));
}

void GlGraphics::DrawPremultiplied(const Corners& corners, Color color) {
    // Compares the whole colour and not just alpha, as an additive colour has alpha 0 and still
    // shows.
    if (color != colors::kClear) {
        m_batch->Add({corners, m_textures->pages.GetWhite(m_batch->GetCurrentTexture()), color});
    }
}

void GlGraphics::DrawLine(const std::string& line, const TextStyle& style, const Transform& transform, Color fill,
                          Color outline) {
    // GlyphCache divides the outline by the size.
    if (style.size <= 0) {
        return;
    }
    // Puts the capitals midway in the height of the line. The result is in ems, as are the glyphs'
    // boxes, until emsToScreen scales them by the size.
    const float baseline = (TextStyle::kLineHeight - m_textures->glyphs.GetCapitalHeight(style)) / 2;
    const Transform emsToScreen = Combine(transform, {{style.size, 0}, {0, style.size}, {0, baseline * style.size}});
    const std::u32string text = DecodeUtf8(line);
    // A glyph's outline reaches under its neighbours, so all outlines come first.
    if (style.outline > 0 && outline.a != 0) {
        DrawGlyphs(text, style, emsToScreen, GlyphCache::Layer::Outline, outline);
    }
    DrawGlyphs(text, style, emsToScreen, GlyphCache::Layer::Fill, fill);
}

void GlGraphics::DrawGlyphs(const std::u32string& text, const TextStyle& style, const Transform& transform,
                            GlyphCache::Layer layer, Color color) {
    // The transform already contains the text's size, so its longer axis tells how many points an
    // em covers. At size 20, unscaled, with 2 pixels per point, that makes 40 pixels.
    const float pixelsPerEm = m_pixelsPerPoint * std::max(glm::length(transform[0]), glm::length(transform[1]));
    Vec2 pen{0, 0};
    for (const char32_t character : text) {
        const auto& [region, box] = m_textures->glyphs.Get(character, style, layer, pixelsPerEm);
        // A space has an empty box: it adds no quad but still moves the pen.
        if (box.size.x > 0) {
            m_batch->Add({CornersOf({pen + box.origin, box.size}, transform), region, Premultiplied(color)});
        }
        pen.x += m_fonts.Advance(character, style).value_or(0);
    }
}

void GlGraphics::EndFrame() {
    glViewport(m_viewport.origin.x, m_viewport.origin.y, m_viewport.size.x, m_viewport.size.y);
    // Clearing ignores the viewport, so it also blackens the bars, which a backdrop does not
    // reach.
    if (!m_hasBackdrop || m_viewport.size != m_drawableSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    m_drawCalls = m_batch->Flush(m_area);
}

Vec2 GlGraphics::ToDesignPoint(Vec2 fractions) const {
    // GL counts pixels from the bottom, the fractions from the top. With a viewport of 800 by 600
    // at (100, 0) in a drawable of 1000 by 600, (0.5, 0.25) is pixel (500, 450), or (200, 225) in
    // an area of 400 by 300 that starts at 0. A place in the bars falls outside the area.
    const Vec2 pixel = Vec2(fractions.x, 1 - fractions.y) * Vec2(m_drawableSize);
    return m_area.origin + (pixel - Vec2(m_viewport.origin)) / Vec2(m_viewport.size) * m_area.size;
}

}  // namespace crumb
