#pragma once

#include <SDL_video.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"
#include "host/common/SdlSubsystem.h"
#include "host/render/Bitmap.h"

namespace crumb {

/// The connection to the display.
class Display {
public:
    enum class Kind { Real, Offscreen };

    /// Throws StartupError when there is none.
    explicit Display(Kind kind);

    PixelSize GetSize() const;
    /// Without the desktop's bars.
    PixelSize GetUsableSize() const;

private:
    std::optional<SdlSubsystem> m_video;
};

struct WindowOptions {
    /// What the game lays itself out for.
    PixelSize size{};
    /// When it differs from `size`, the game shows between bars in it.
    std::optional<PixelSize> windowSize{};
    /// Asks the window manager for the whole screen without a frame; with none, nothing resizes the window.
    bool fullscreen = false;
    Display::Kind display = Display::Kind::Real;
};

/// A window with a current OpenGL ES 2 context.
class GlWindow {
public:
    /// Throws StartupError when there is no display or no GL.
    GlWindow(const WindowOptions& options, const std::string& title, const GlAttributes& attributes);

    void SetIcon(const std::string& path);
    /// In pixels, which on a dense display are finer than the units of the mouse.
    PixelSize GetDrawableSize() const;
    /// A position of the mouse as fractions of the window, from its top left.
    Vec2 ToFractions(glm::ivec2 mouse) const;

    /// What has been drawn since the last Present.
    Bitmap ReadPixels() const;
    void Present();

private:
    Display m_display;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
};

/// One of SDL's video drivers that show nothing.
bool IsWindowlessDriver(std::string_view driver);

/// The largest size of the given shape that fits into the space.
PixelSize FitInto(PixelSize space, Vec2 shape);

}  // namespace crumb
