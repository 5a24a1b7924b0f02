/*
 * Shows the pause screen and takes it down again on resume. Button taps, bound keys and, on a
 * computer, commands polled on each tick lead to the same few actions: resuming pops the scene,
 * while the settings are pushed on top of it. The focused button and the hand cursor move
 * together, and confirming activates whichever button has the focus.
 */
#include "overlays/PauseScreenViewController.h"

#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"
#include "overlays/OverlayScreen.h"
#include "overlays/SettingsScreenViewController.h"

namespace crumb {

Ref<Scene> PauseScreenViewController::createScene(const CornerButtons& places) {
    return SceneWith<PauseScreenViewController>(places);
}

PauseScreenViewController::PauseScreenViewController(const CornerButtons& places) {
    AddForestBackground(*this);
    AddDimmer(*this, /*z=*/0);
    AddButtons(places);

    m_pauseLabel = AddChild(MakeLabel(TextOf("PauseText"), 2 * ZoUtils::GetDesignFontSize()));
    m_pauseLabel->SetPosition(VisibleArea().Center());

    m_handCursor = AddHandCursor(*this);
    m_handCursor->SetFlippedX(true);
    m_handCursor->SetScale(0.5f);
    // The buttons and the hand must both exist by now, because SetFocus reads the button's
    // position and moves the hand.
    SetFocus(m_pauseMenuButton);

    // Only once the game screen has left the stage, which pauses whatever is playing.
    ScheduleOnce(&PauseScreenViewController::PlayPauseSound, 0.01f);
    Schedule(&PauseScreenViewController::tick);
    ConnectKeys();
    // The value tells the two ends of a visit apart: "0" on opening, "1" on resuming.
    SendEvent(events::kAnalyticsPausePressed, "0");
}

void PauseScreenViewController::AddButtons(const CornerButtons& places) {
    const auto add = [this, &places](const char* picture, const char* pressed, Vec2 place, auto action) {
        MenuItem* button =
            AddImageButton(*this, picture, pressed, [this, action](MenuItem*) { (this->*action)(); }).button;
        button->SetPosition(place);
        button->SetScale(places.scale);
        return button;
    };
    m_settingsButton = add("Settings.png", "SettingsPressed.png", places.back, &PauseScreenViewController::Settings);
    // The game screen stores its pause button's height as it places it.
    m_pauseMenuButton = add("Pause.png", "PausePressed.png", {places.pause.x, ZoUtils::GetPauseButtonYPosition()},
                            &PauseScreenViewController::UnPause);
}

void PauseScreenViewController::ConnectKeys() {
    BindKeys(*this,
             {{KeyRole::Left, commands::kLeftKeyboard, KeyBinding::OnPress},
              {KeyRole::Right, commands::kRightKeyboard, KeyBinding::OnPress},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) {
                 HandleCommand({name, value});
             });
    // Pause and Back are heard directly here, on release, and so do not pass through HandleCommand
    // as the three bound keys do.
    ListenToKeys({.released = [this](Key key) {
        if (key == Key::Pause || key == Key::Back) {
            UnPauseAction();
        }
    }});
}

// Plays the sound at once through the default argument, without the delay used on opening, and
// then pops this screen.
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

// Releases are sorted out first and can do nothing but resume, through Back or Pause. The release
// of a confirm button thus never reaches the confirm branch, which would activate the focused
// button a second time.
void PauseScreenViewController::HandleCommand(const InputCommand& command) {
    if (command.name == commands::kButtonReleased) {
        if (command.IsBack() || command.IsPause()) {
            UnPauseAction();
        }
    } else if (command.IsConfirm()) {
        // A controller confirms on the press here, and the screen that comes next would act on its release.
        SwallowStroke(command);
        // Runs the button's own callback, so a confirm and a tap take the same path.
        m_focus->Activate();
    } else if (command.IsLeft()) {
        SetFocus(m_pauseMenuButton);
    } else if (command.IsRight()) {
        SetFocus(m_settingsButton);
    }
}

void PauseScreenViewController::SetFocus(MenuItem* button) {
    m_focus = button;
    // Shifts the hand by a quarter of its content size on both axes: one of 100 by 80 sits 25 and
    // 20 short of the button's position.
    m_handCursor->SetPosition(button->GetPosition() - m_handCursor->GetContentSize() / 4.0f);
}

}  // namespace crumb
