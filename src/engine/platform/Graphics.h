#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

namespace crumb {

struct LoadedImage {
    int handle = 0;
    Vec2 pixelSize{};
};

/// A shader program with the values of its uniforms.
struct ShaderState {
    struct Uniform {
        std::string name;
        std::vector<float> values;  ///< one to four

        bool operator==(const Uniform&) const = default;
    };

    int program = 0;
    std::vector<Uniform> uniforms;  ///< those that the program lacks are ignored

    bool operator==(const ShaderState&) const = default;
};

/// Bottom left, bottom right, top right, top left, in design points on screen.
using Corners = std::array<Vec2, 4>;

struct ImageQuad {
    int image = 0;
    Corners corners{};
    /// The image's coordinates at the top left and bottom right corners: (0, 0) is the image's top left and (1, 1) its
    /// bottom right. They leave that range only under a shader, and the image then repeats.
    Vec2 topLeftUv{0, 0};
    Vec2 bottomRightUv{1, 1};
    Color color;
    bool additive = false;
    const ShaderState* shader = nullptr;
};

struct TextStyle {
    /// The same in every font, so that screens lay out alike in every language. Glyphs are centred in their line.
    static constexpr float kLineHeight = 1.2f;

    std::string fontPath;
    float size = 0;     ///< the em, in points
    float outline = 0;  ///< in points, drawn outside the glyphs and not measured
    bool bold = false;
};

/// The window and everything drawn in it.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// In pixels. Known before the view exists.
    virtual Vec2 GetWindowSize() const = 0;
    virtual bool HasView() const = 0;
    /// Throws StartupError when there is no display or no GL.
    virtual void CreateView(const std::string& title, const GlAttributes& attributes) = 0;

    /// Each gives nothing for a source that is missing or broken. What is loaded stays for the run.
    virtual std::optional<LoadedImage> LoadImage(const std::string& path) = 0;
    virtual std::optional<int> LoadShader(const std::string& vertexSource, const std::string& fragmentSource) = 0;
    /// The width of one line of UTF-8 text in points, whatever the window's size.
    virtual std::optional<float> MeasureLine(const std::string& line, const TextStyle& style) = 0;

    /// Clears to black. The area is shown as large as the window allows, keeping its shape. Draws arrive back to front.
    virtual void BeginFrame(const Rect& visibleArea) = 0;
    virtual void DrawImage(const ImageQuad& quad) = 0;
    virtual void DrawSolid(const Corners& corners, Color color) = 0;
    /// The transform takes the line's box, whose bottom left is (0, 0), to the screen.
    virtual void DrawLine(const std::string& line, const TextStyle& style, const Transform& transform, Color fill,
                          Color outline) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace crumb
