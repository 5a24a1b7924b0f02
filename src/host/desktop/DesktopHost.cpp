#include "host/desktop/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <glm/common.hpp>
#include <thread>
#include <utility>

#include "engine/core/StartupError.h"
#include "foundation/ZoUtils.h"
#include "host/desktop/Places.h"
#include "host/desktop/WindowInput.h"

namespace crumb {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr PixelSize kPhoneShape{9, 16};
constexpr PixelSize kComputerShape{16, 9};
constexpr PixelSize kComputerWindow{1280, 720};
/// Leaves room for the window's frame.
constexpr float kShareOfScreen = 0.9f;
/// SDL's own wait for an event spins while a controller is plugged in, and can sleep through a signal.
constexpr std::chrono::milliseconds kNapWhileMinimised{100};

PixelSize DefaultLayoutSize(const BuildSettings& build, bool fullscreen, PixelSize screen, PixelSize usable) {
    const PixelSize shape = build.computer ? kComputerShape : kPhoneShape;
    PixelSize space = screen;
    if (!fullscreen) {
        space = build.computer ? glm::min(usable, kComputerWindow) : PixelSize(Vec2(usable) * kShareOfScreen);
    }
    // A whole multiple keeps the shape exact, and the game picks its layout by the shape.
    return shape * std::max(std::min(space.x / shape.x, space.y / shape.y), 1);
}

WindowOptions ChooseWindowOptions(const BuildSettings& build, const Options& options, const Display& display) {
    const WindowSizes sizes = ChooseWindowSizes(build, options, display.GetSize(), display.GetUsableSize());
    return {.size = sizes.layout, .windowSize = sizes.window, .fullscreen = options.fullscreen};
}

std::string StorePath(const BuildSettings& build, const Options& options) {
    return (options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder) + "/" + ProgramName(build) + ".db";
}

}  // namespace

std::string ProgramName(const BuildSettings& build) {
    return build.computer ? "crumb-quest-computer" : "crumb-quest";
}

WindowSizes ChooseWindowSizes(const BuildSettings& build, const Options& options, PixelSize screen, PixelSize usable) {
    const PixelSize layout = options.window.value_or(DefaultLayoutSize(build, options.fullscreen, screen, usable));
    // Without a window manager a full-screen window keeps the size it was made with, while SDL takes it for the
    // screen's: it would stay black and misplace the mouse.
    return {layout, options.fullscreen ? screen : layout};
}

DesktopHost::DesktopHost(const BuildSettings& build, const Options& options, const std::string& assetFolder,
                         GameApp::SceneFactory firstScene)
    : m_device(ProgramName(build), options.language),
      m_graphics(ChooseWindowOptions(build, options, m_display)),
      m_ads(/*loadsAds=*/!build.computer),
      m_app(build, std::move(firstScene)),
      m_engine({m_graphics, m_audio, m_device, m_gameServices, m_ads, assetFolder, StorePath(build, options)}, m_app) {
    if (!m_engine.Launch()) {
        throw StartupError("the game could not start");
    }
    m_graphics.GetWindow().SetIcon(m_engine.GetAssets().FullPath("icon.png"));
    if (!m_audio.HasSoundDevice()) {
        m_device.Log(LogLevel::Error, "there is no sound device; playing silently");
    }
    if (build.computer) {
        m_controllers.emplace();
    }
}

std::vector<std::string> DesktopHost::GetStartWarnings() {
    // Started from the desktop, a player would otherwise see a first start with no reason, or learn only at the next
    // start that nothing was kept.
    return m_engine.GetStore().GetWarnings();
}

void DesktopHost::Run() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(m_engine.GetFrameInterval()));
    Clock::time_point frameStart = Clock::now() - interval;
    while (!IsOver()) {
        if (m_minimised) {
            std::this_thread::sleep_for(kNapWhileMinimised);
            frameStart = Clock::now() - interval;
        }
        // Counted from when a frame was due rather than from when the sleep ended, frames keep an even pace.
        const Clock::time_point nextStart = std::max(frameStart + interval, Clock::now());
        std::this_thread::sleep_until(nextStart);
        RunFrame(Seconds(nextStart - frameStart).count());
        frameStart = nextStart;
    }
}

void DesktopHost::RunFrame(double seconds) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    if (m_minimised || IsOver()) {
        return;
    }
    // Commands wait until a step has had the chance to take them, and no longer.
    if (m_engine.Advance(seconds) > 0) {
        ZoUtils::ClearInputs();
    }
    m_engine.Draw();
    m_graphics.GetWindow().Present();
    m_audio.PreloadNext();
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {  // SDL turns SIGTERM and SIGINT into this too
        m_engine.Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        Handle(event.window);
    } else {
        ForwardInput(event, m_graphics, m_engine.GetInput());
        if (m_controllers) {
            m_controllers->Handle(event);
        }
    }
}

void DesktopHost::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimised(false);
            break;
        default:
            break;
    }
}

void DesktopHost::SetMinimised(bool minimised) {
    if (std::exchange(m_minimised, minimised) == minimised) {
        return;
    }
    m_audio.SetSuspended(minimised);
    if (minimised) {
        m_engine.EnterBackground();
    } else {
        m_engine.EnterForeground();
    }
}

}  // namespace crumb
