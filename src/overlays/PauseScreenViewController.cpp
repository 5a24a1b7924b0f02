#include "overlays/PauseScreenViewController.h"

#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"
#include "overlays/OverlayScreen.h"
#include "overlays/SettingsScreenViewController.h"

namespace crumb {

Ref<Scene> PauseScreenViewController::createScene() {
    return SceneWith<PauseScreenViewController>();
}

PauseScreenViewController::PauseScreenViewController() {
    AddForestBackground(*this);
    AddDimmer(*this, /*z=*/0);
    AddButtons();

    m_pauseLabel = AddChild(MakeLabel(TextOf("PauseText"), 2 * ZoUtils::GetDesignFontSize()));
    m_pauseLabel->SetPosition(VisibleArea().Center());

    m_handCursor = AddHandCursor(*this);
    m_handCursor->SetFlippedX(true);
    m_handCursor->SetScale(0.5f);
    SetFocus(m_pauseMenuButton);

    // Only once the game screen has left the stage, which pauses whatever is playing.
    ScheduleOnce(&PauseScreenViewController::PlayPauseSound, 0.01f);
    Schedule(&PauseScreenViewController::tick);
    ConnectKeys();
    SendEvent(events::kAnalyticsPausePressed, "0");
}

void PauseScreenViewController::AddButtons() {
    m_settingsButton =
        AddImageButton(*this, "Settings.png", "SettingsPressed.png", [this](MenuItem*) { Settings(); }).button;
    m_settingsButton->SetPosition(VisibleArea().Right() - m_settingsButton->Width() / 2,
                                  ZoUtils::GetPauseButtonYPosition());
    m_settingsButton->SetScale(0.75f);

    m_pauseMenuButton = AddImageButton(*this, "Pause.png", "PausePressed.png", [this](MenuItem*) { UnPause(); }).button;
    m_pauseMenuButton->SetPosition(m_settingsButton->X() - m_pauseMenuButton->Width(), m_settingsButton->Y());
    m_pauseMenuButton->SetScale(0.75f);

    // Where the game screen has placed its own buttons, the resume button takes the pause button's place and size.
    if (const auto& places = ZoUtils::GetTopButtonPlaces()) {
        m_pauseMenuButton->SetPosition(places->pause);
        m_settingsButton->SetPosition(places->back);
        m_pauseMenuButton->SetScale(places->scale);
        m_settingsButton->SetScale(places->scale);
    }
}

void PauseScreenViewController::ConnectKeys() {
    BindKeys(*this,
             {{KeyRole::Left, commands::kLeftKeyboard, KeyBinding::OnPress},
              {KeyRole::Right, commands::kRightKeyboard, KeyBinding::OnPress},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) {
                 HandleCommand({name, value});
             });
    ListenToKeys({.released = [this](Key key) {
        if (key == Key::Pause || key == Key::Back) {
            UnPauseAction();
        }
    }});
}

void PauseScreenViewController::UnPauseAction() {
    SendEvent(events::kAnalyticsPausePressed, "1");
    PlayPauseSound();
    Stage().PopScene();
}

void PauseScreenViewController::Settings() {
    Stage().PushScene(SettingsScreenViewController::createScene());
}

void PauseScreenViewController::PlayPauseSound(float /*dt*/) {
    AudioManager::GetInstance()->PlaySoundEffect("PausedSound.mp3", "light");
}

void PauseScreenViewController::tick(float /*dt*/) {
    if (ZoUtils::IsComputer()) {
        HandleInputEvent(ZoUtils::CheckInputs(1));
    }
}

void PauseScreenViewController::HandleInputEvent(const std::vector<std::string>& queued) {
    if (IsVisible()) {
        ForEachCommand(queued, [this](const std::string& name, const std::string& value) {
            HandleCommand({name, value});
        });
    }
}

void PauseScreenViewController::HandleCommand(const InputCommand& command) {
    if (command.name == commands::kButtonReleased) {
        if (command.IsBack() || command.IsPause()) {
            UnPauseAction();
        }
    } else if (command.IsConfirm()) {
        // A controller confirms on the press here, and the screen that comes next would act on its release.
        SwallowStroke(command);
        m_focus->Activate();
    } else if (command.IsLeft()) {
        SetFocus(m_pauseMenuButton);
    } else if (command.IsRight()) {
        SetFocus(m_settingsButton);
    }
}

void PauseScreenViewController::SetFocus(MenuItem* button) {
    m_focus = button;
    m_handCursor->SetPosition(button->GetPosition() - m_handCursor->GetContentSize() / 4.0f);
}

}  // namespace crumb
