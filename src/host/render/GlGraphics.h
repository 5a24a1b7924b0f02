#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Graphics.h"
#include "host/common/FontMetrics.h"
#include "host/render/GlWindow.h"
#include "host/render/GlyphCache.h"
#include "host/render/PictureCache.h"
#include "host/render/QuadBatch.h"

namespace crumb {

/// Draws with OpenGL ES 2, sparingly enough for a software driver. There is one at a time.
/// A shader is trusted to leave an opaque picture opaque.
class GlGraphics : public Graphics {
public:
    explicit GlGraphics(WindowOptions options) : m_options(options) {}

    /// Needs no display. It fits HarnessOptions::makeGraphics.
    static std::unique_ptr<GlGraphics> CreateOffscreen(Vec2 windowSize);

    Vec2 GetWindowSize() const override { return m_options.size; }
    bool HasView() const override { return m_window.has_value(); }
    void CreateView(const std::string& title, const GlAttributes& attributes) override;

    std::optional<LoadedImage> LoadImage(const std::string& path) override;
    std::optional<int> LoadShader(const std::string& vertexSource, const std::string& fragmentSource) override;
    std::optional<float> MeasureLine(const std::string& line, const TextStyle& style) override;

    void BeginFrame(const Rect& visibleArea) override;
    void DrawImage(const ImageQuad& quad) override;
    void DrawSolid(const Corners& corners, Color color) override;
    void DrawLine(const std::string& line, const TextStyle& style, const Transform& transform, Color fill,
                  Color outline) override;
    /// The frame shows once the window presents it, and can be read back until then.
    void EndFrame() override;

    GlWindow& GetWindow() { return m_window.value(); }
    /// Of the last frame.
    int GetDrawCalls() const { return m_drawCalls; }
    /// What shows at a place given as fractions of the window from its top left.
    Vec2 ToDesignPoint(Vec2 fractions) const;

private:
    struct Textures {
        explicit Textures(const TexturePages::Capacity& capacity) : pages(capacity), pictures(pages), glyphs(pages) {}

        TexturePages pages;
        PictureCache pictures;
        GlyphCache glyphs;
    };

    void DrawPremultiplied(const Corners& corners, Color color);
    void DrawGlyphs(const std::u32string& text, const TextStyle& style, const Transform& transform,
                    GlyphCache::Layer layer, Color color);

    WindowOptions m_options;
    FontMetrics m_fonts;
    std::vector<PictureFile> m_files;
    std::optional<GlWindow> m_window;
    std::optional<QuadBatch> m_batch;
    std::optional<Textures> m_textures;

    Rect m_area;
    PixelSize m_drawableSize{1, 1};
    PixelRect m_viewport{{0, 0}, {1, 1}};
    float m_pixelsPerPoint = 1;
    bool m_hasBackdrop = false;
    int m_drawCalls = 0;
};

}  // namespace crumb
