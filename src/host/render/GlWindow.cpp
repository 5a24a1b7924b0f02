/*
 * Opens the display, a window on it and an OpenGL ES 2 context, each needing the one before, and
 * throws StartupError where that fails. The members of GlWindow are declared in the same order, so
 * that the context goes first and the display last. Other methods convert between mouse, window
 * and pixel sizes, or read the drawn frame back before Present.
 */
#include "host/render/GlWindow.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string_view>

#include "engine/core/StartupError.h"

namespace crumb {
namespace {

/// When it finds no display, SDL falls back on a driver that shows nothing.
bool IsInvisibleByAccident() {
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint or environment variable that names such a driver shows intent, so only an unset or
    // empty one counts as an accident.
    return (!requested || !*requested) && IsWindowlessDriver(driver);
}

void Request(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // SDL's default of 1 makes a version that GLX refuses
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

}  // namespace

Display::Display(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Has to be set before video starts. The override beats the environment, and also tells
        // IsInvisibleByAccident that the driver was asked for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without a window nobody reads the quit event into which SDL turns a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The driver is checked second because SDL has no current driver to name until video runs.
    if (!m_video.emplace(SDL_INIT_VIDEO).IsRunning() || IsInvisibleByAccident()) {
        throw StartupError("there is no display to open a window on");
    }
}

PixelSize Display::GetSize() const {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

PixelSize Display::GetUsableSize() const {
    SDL_Rect bounds{};
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? PixelSize(bounds.w, bounds.h) : GetSize();
}

GlWindow::GlWindow(const WindowOptions& options, const std::string& title, const GlAttributes& attributes)
    : m_display(options.display) {
    // SDL reads these when it creates the window and the context, so they must be set by then.
    Request(attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const PixelSize size = options.windowSize.value_or(options.size);
    m_window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (m_window) {
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    }
    // Without a window the context stays null too, so one check covers both failures.
    if (!m_context) {
        throw StartupError(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(1);
}

void GlWindow::SetIcon(const std::string& path) {
    if (SDL_Surface* icon = IMG_Load(path.c_str())) {
        SDL_SetWindowIcon(m_window.get(), icon);
        // SDL keeps its own copy of the icon.
        SDL_FreeSurface(icon);
    }
}

PixelSize GlWindow::GetDrawableSize() const {
    PixelSize size{};
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    // At least 1, because callers divide by sizes derived from this.
    return glm::max(size, 1);
}

Vec2 GlWindow::ToFractions(glm::ivec2 mouse) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    // Aims at the middle of the mouse's unit: in a window 100 wide, 0 becomes 0.005 and 99 becomes
    // 0.995.
    return (Vec2(mouse) + 0.5f) / Vec2(glm::max(size, 1));
}

Bitmap GlWindow::ReadPixels() const {
    const PixelSize size = GetDrawableSize();
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // GL delivers the bottom row first, a Bitmap starts at the top. Of 5 rows, 0 swaps with 4 and
    // 1 with 3, while the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::ranges::swap_ranges(bitmap.Row(y), bitmap.Row(size.y - 1 - y));
    }
    return bitmap;
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(m_window.get());
}

bool IsWindowlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

PixelSize FitInto(PixelSize space, Vec2 shape) {
    // The smaller scale makes both sides fit. A shape of 16 by 9 in 300 by 300 scales by 18.75 to
    // 300 by 168.75, rounded to 169. Very flat shapes keep at least one pixel.
    const Vec2 scales = Vec2(space) / shape;
    return glm::max(PixelSize(glm::round(shape * std::min(scales.x, scales.y))), 1);
}

}  // namespace crumb
