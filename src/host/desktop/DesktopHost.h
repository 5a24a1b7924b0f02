#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/GameApp.h"
#include "host/ads/StandInAds.h"
#include "host/desktop/Controllers.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/MixerAudio.h"
#include "host/desktop/Options.h"
#include "host/game_services/LocalGameServices.h"
#include "host/render/GlGraphics.h"

namespace crumb {

/// The name of the variant's program, and of its store.
std::string ProgramName(const BuildSettings& build);

/// What a start asks for: the size that the game lays itself out for, and the window's.
struct WindowSizes {
    PixelSize layout;
    PixelSize window;
};
/// `screen` and `usable`, what the desktop's bars leave of it, in pixels.
WindowSizes ChooseWindowSizes(const BuildSettings& build, const Options& options, PixelSize screen, PixelSize usable);

/// One run of the game in a window.
class DesktopHost {
public:
    /// Launches the game. Throws StartupError.
    DesktopHost(const BuildSettings& build, const Options& options, const std::string& assetFolder,
                GameApp::SceneFactory firstScene);

    /// What the player should know before playing, though the game plays on.
    std::vector<std::string> GetStartWarnings();
    /// Until the game quits, its window is closed or the process is told to end.
    void Run();
    /// Takes the input that has come, lets the time pass, and shows the result.
    void RunFrame(double seconds);
    bool IsOver() const { return m_engine.IsQuitRequested(); }

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);

    Display m_display{Display::Kind::Real};
    DesktopDevice m_device;
    GlGraphics m_graphics;
    MixerAudio m_audio{m_device};
    LocalGameServices m_gameServices;
    StandInAds m_ads;
    GameApp m_app;
    Engine m_engine;
    std::optional<Controllers> m_controllers;
    bool m_minimised = false;
};

}  // namespace crumb
