/*
 * Runs the settings screen: two sliders for the volumes, a consent toggle and a credits page. Both
 * pages exist from the start, and switching only swaps their visibility, which is also the record
 * of where the player is. Dragging a slider applies the volumes at once and stores them on
 * release, while a key step does both together. Key bindings and polled commands meet in
 * HandleInputEvent, which sends presses to navigation and handles confirm and back itself.
 */
#include "overlays/SettingsScreenViewController.h"

#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "overlays/OverlayScreen.h"

namespace crumb {
namespace {

constexpr int kVolumeStep = 5;

}  // namespace

Ref<Scene> SettingsScreenViewController::createScene() {
    return SceneWith<SettingsScreenViewController>();
}

bool SettingsScreenViewController::IsRunningScene() {
    return Stage().FindRunning<SettingsScreenViewController>() != nullptr;
}

// The order of the steps matters. Both pages are created before anything fills them, the credits
// page measures the credits button made for the settings page, and the close button takes its
// height from the title.
SettingsScreenViewController::SettingsScreenViewController()
    : m_settingsPage(AddChild(Node::create())), m_creditsPage(AddChild(Node::create())) {
    AddForestBackground(*this);
    BuildSettingsPage();
    BuildCreditsPage();
    m_exitMenu = AddCloseButton(*this, m_labelTitle->Y(), [this](MenuItem*) { ExitSettings(); }).menu;

    // The sliders are made by BuildSettingsPage, so they can be connected only after it.
    ConnectSliders();
    ConnectKeys();
    if (ZoUtils::IsComputer()) {
        Schedule(&SettingsScreenViewController::Tick);
    }
    SendEvent(events::kAnalyticsSettingsPressed, "0");
    AudioManager::FeedbackAction("light");
}

// The volumes follow a finger at once, and are stored when it lifts.

void SettingsScreenViewController::ConnectSliders() {
    m_musicSlider->OnChanged([this] { SetMusicVolume(); });
    m_musicSlider->OnReleased([this] { StoreMusicVolume(); });
    m_soundSlider->OnChanged([this] { SetSoundVolume(); });
    m_soundSlider->OnReleased([this] { StoreSoundVolume(); });
}

// Passes both volumes whichever slider moved, which is why the music and sound setters can share
// it.
void SettingsScreenViewController::ApplyVolumes() {
    AudioManager::GetInstance()->SetVolume(m_musicSlider->GetValue(), m_soundSlider->GetValue());
    ShowPercentages();
    AudioManager::FeedbackAction("select");
}

void SettingsScreenViewController::StoreMusicVolume() {
    Store().SetInt(keys::kMusicVolume, m_musicSlider->GetValue());
}

void SettingsScreenViewController::StoreSoundVolume() {
    Store().SetInt(keys::kSoundVolume, m_soundSlider->GetValue());
    // A sample of the new volume.
    AudioManager::GetInstance()->PlaySoundEffect("ShiftColor.mp3");
}

// A key has no lifting finger to wait for, so each step is applied and stored right away. The
// value is read back from the slider, so what is stored is what the slider holds: a step from 40
// to 45 stores 45. With the focus on the credits nothing changes.
void SettingsScreenViewController::StepVolume(int step) {
    if (m_focus == Focus::Music) {
        m_musicSlider->SetValue(m_musicSlider->GetValue() + step);
        SetMusicVolume();
        StoreMusicVolume();
    } else if (m_focus == Focus::Sound) {
        m_soundSlider->SetValue(m_soundSlider->GetValue() + step);
        SetSoundVolume();
        StoreSoundVolume();
    }
}

void SettingsScreenViewController::GdprPressed() {
    AudioManager::FeedbackAction("light");
    // The store is flipped first because ShowConsent takes its text from there, not from an
    // argument.
    Store().SetBool(keys::kPrivacyConsentOn, !Store().GetBool(keys::kPrivacyConsentOn));
    ShowConsent();

    // The ad plug-in learns of it at the next start. The notice that says so stays until the back key is pressed.
    ShowRestartNotice();
    m_musicSlider->SetEnabled(false);
    m_soundSlider->SetEnabled(false);
    // This shuts off the close button as well. The back key still works because it reaches GoBack
    // through HandleInputEvent and not through a menu.
    for (Menu* menu : {m_creditsMenu, m_consentButton, m_exitMenu}) {
        menu->SetEnabled(false);
    }
}

void SettingsScreenViewController::ShowConsent() {
    // The label names the restriction, which is off when consent has been given.
    m_consentLabel->SetText(Store().GetBool(keys::kPrivacyConsentOn) ? "GDPR off" : "GDPR on");
}

// Exactly one page is visible at a time, so the credits page alone decides the direction. Feedback
// is given only on the way in; on the way back the close button has already played its own.
void SettingsScreenViewController::ShowCreditsAction() {
    const bool toCredits = !m_creditsPage->IsVisible();
    if (toCredits) {
        AudioManager::FeedbackAction("light");
    }
    m_creditsPage->SetVisible(toCredits);
    m_settingsPage->SetVisible(!toCredits);
}

// Serves the close button on both pages: from the credits it leads back to the settings, and only
// from there off the screen.
void SettingsScreenViewController::ExitSettings() {
    AudioManager::FeedbackAction("cancel");
    GoBack();
}

void SettingsScreenViewController::GoBack() {
    if (m_creditsPage->IsVisible()) {
        ShowCreditsAction();
    } else {
        ExitSettingsAction();
    }
}

void SettingsScreenViewController::ExitSettingsAction(float /*dt*/) {
    SendEvent(events::kAnalyticsSettingsPressed, "1");
    Stage().PopScene();
}

void SettingsScreenViewController::ConnectKeys() {
    BindKeys(*this,
             {{KeyRole::Left, commands::kLeftKeyboard, KeyBinding::OnPress},
              {KeyRole::Right, commands::kRightKeyboard, KeyBinding::OnPress},
              {KeyRole::Up, commands::kUpKeyboard, KeyBinding::OnPress},
              {KeyRole::Down, commands::kDownKeyboard, KeyBinding::OnPress},
              {KeyRole::Enter, commands::kEnterKeyboard, KeyBinding::OnRelease},
              {KeyRole::Back, commands::kBackKeyboard, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

void SettingsScreenViewController::Tick(float /*dt*/) {
    HandleInputEvent(ZoUtils::CheckInputs(1));
}

void SettingsScreenViewController::HandleInputEvent(const std::vector<std::string>& queued) {
    // Polled commands are dropped unless a settings screen is running, so a queue cannot act on it
    // while another scene is on top.
    if (IsRunningScene()) {
        ForEachCommand(queued,
                       [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
    }
}

void SettingsScreenViewController::HandleInputEvent(const std::string& name, const std::string& value) {
    const InputCommand command{name, value};
    if (command.IsPress()) {
        // Presses end here, so confirm and back act only on commands that are not presses. Confirm
        // does nothing unless the credits have the focus, as a slider has nothing to activate.
        Navigate(command);
    } else if (command.IsConfirm() && m_focus == Focus::Credits) {
        ShowCreditsAction();
    } else if (command.IsBack()) {
        GoBack();
    }
}

// Left and right change a volume by 5, while up and down need the hand on show, since it marks the
// focus.
void SettingsScreenViewController::Navigate(const InputCommand& command) {
    if (command.IsRight()) {
        StepVolume(kVolumeStep);
    } else if (command.IsLeft()) {
        StepVolume(-kVolumeStep);
    } else if (command.IsDown() && m_handCursor->IsShown()) {
        // The focus stops at both ends and does not wrap: down goes from music to sound to credits
        // and stays there, and up goes back the same way until music.
        SetFocus(m_focus == Focus::Music ? Focus::Sound : Focus::Credits);
    } else if (command.IsUp() && m_handCursor->IsShown()) {
        SetFocus(m_focus == Focus::Credits ? Focus::Sound : Focus::Music);
    }
}

}  // namespace crumb
