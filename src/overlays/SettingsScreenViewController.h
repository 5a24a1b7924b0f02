#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Slider.h"
#include "foundation/InputCommand.h"
#include "foundation/Widgets.h"

namespace crumb {

/// Two pages on one layer: the volumes with the consent toggle, and the credits.
class SettingsScreenViewController : public Layer {
public:
    SettingsScreenViewController();

    /// A new screen for every visit: the caller pushes it, and it pops itself.
    static Ref<Scene> createScene();
    static bool IsRunningScene();

    /// Switches to the other page.
    void ShowCreditsAction();
    void ExitSettingsAction(float dt = 0);

    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent(const std::vector<std::string>& queued);

private:
    enum class Focus { Music, Sound, Credits };

    // SettingsScreenLayout.cpp
    void BuildSettingsPage();
    void ShowPercentages();
    void AddConsentAndCreditsButtons();
    void BuildCreditsPage();
    void ShowRestartNotice();
    void SetFocus(Focus focus);

    // SettingsScreenViewController.cpp
    void ConnectSliders();
    void ConnectKeys();
    void SetMusicVolume() { ApplyVolumes(); }
    void SetSoundVolume() { ApplyVolumes(); }
    void ApplyVolumes();
    void StoreMusicVolume();
    void StoreSoundVolume();
    void StepVolume(int step);
    void GdprPressed();
    void ShowConsent();
    void ShowCredits() { ShowCreditsAction(); }
    void ExitSettings();
    /// From the credits to the settings, and from there out.
    void GoBack();
    void Tick(float dt);
    void Navigate(const InputCommand& command);

    Node* m_settingsPage;
    Node* m_creditsPage;
    Label* m_labelTitle = nullptr;
    Slider* m_musicSlider = nullptr;
    Slider* m_soundSlider = nullptr;
    Label* m_musicPercentLabel = nullptr;
    Label* m_soundPercentLabel = nullptr;
    Menu* m_consentButton = nullptr;
    Label* m_consentLabel = nullptr;
    Menu* m_creditsMenu = nullptr;
    MenuItem* m_creditsButton = nullptr;
    Menu* m_exitMenu = nullptr;
    Sprite* m_handCursor = nullptr;
    Focus m_focus = Focus::Music;
};

}  // namespace crumb
