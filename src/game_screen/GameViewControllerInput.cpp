/*
 * Routes touches, keys and queued controller commands to whatever stands in front: store, prompt,
 * end panel or lesson. Keys and queued commands meet in HandleInputEvent, which hands confirm and
 * back to their own methods, while touches only end the opening objectives and move a demo lesson
 * on.
 */
#include "economy/StoreMenuManager.h"
#include "foundation/InputCommand.h"
#include "game_screen/GameViewController.h"
#include "overlays/MenuPrompt.h"
#include "overlays/SettingsScreenViewController.h"

namespace crumb {

// Steering the pair is the controllers' business: they listen for themselves.
void GameViewController::ListenToInput() {
    ListenToTouches(
        {.began = [this](const Touch&) { return OnTouchBegan(); }, .ended = [this](const Touch&) { OnTouchEnded(); }});
    BindKeys(*this,
             {{KeyRole::Up, commands::kKeyboardUp, KeyBinding::OnPress},
              {KeyRole::Down, commands::kKeyboardDown, KeyBinding::OnPress},
              {KeyRole::Back, commands::kKeyboardBack, KeyBinding::OnRelease},
              {KeyRole::Pause, commands::kKeyboardPause, KeyBinding::OnRelease},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

bool GameViewController::OnTouchBegan() {
    const bool showsDemo = Tutorial().TutorialStateIsDemo() && Tutorial().IsVisible() && Tutorial().GetScale() >= 1 &&
                           FirstPlayer().controller->GetDarkBg()->IsVisible();
    if (showsDemo && !m_menuPrompt->IsVisible() && !IsStoreOpen()) {
        // Noted at the start of the touch, so that lifting a finger that was down before the demo
        // appeared does not skip a step.
        m_tutorialTapPending = true;
    }
    // Touches outside a lesson are accepted too, since their end also closes the opening
    // objectives.
    return true;
}

void GameViewController::OnTouchEnded() {
    m_intro.EndShowingObjectiveAtTheStart();
    // The buy lesson goes on only by the helper's button.
    if (m_tutorialTapPending && LevelId() != kBuyLessonLevel) {
        Tutorial().ShowNextTutorial(/*fromButton=*/false);
        m_tutorialTapPending = false;
    }
}

void GameViewController::HandleInputEvent(const std::vector<std::string>& queued) {
    ForEachCommand(queued,
                   [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

void GameViewController::HandleInputEvent(const std::string& name, const std::string& value) {
    // While the hand's delay runs, every command is dropped, back and pause included.
    // ShowDarkBg(false) clears the flag.
    if (m_handDelayPending) {
        return;
    }
    const InputCommand command{name, value};
    if (command.IsPress()) {
        if (m_endPanel.ShowsHand()) {
            // Down gives 1 - 0 = 1, up gives 0 - 1 = -1, and other presses give 0.
            m_endPanel.MoveHand(command.IsDown() - command.IsUp());
        }
    } else if (command.IsConfirm()) {
        OnConfirm();
    } else if (command.IsBack()) {
        OnBack();
    } else if (command.IsPause()) {
        // Ended first, so that the objectives are not still showing when the player returns from
        // the pause screen.
        m_intro.EndShowingObjectiveAtTheStart();
        Pause();
    }
}

void GameViewController::OnConfirm() {
    m_intro.EndShowingObjectiveAtTheStart();
    if (m_endPanel.ShowsHand()) {
        switch (m_endPanel.GetHandPosition()) {
            case EndPanel::HandPosition::Green:
                Retry();
                break;
            case EndPanel::HandPosition::Second:
                ExitLevel();
                break;
            case EndPanel::HandPosition::Leaderboards:
                CoverWith(SettingsScreenViewController::createScene());
                break;
        }
    }
    // Tested apart from the hand's choice, so a lesson also moves on when no hand is shown.
    if (IsLessonInFront()) {
        Tutorial().ShowNextTutorial(/*fromButton=*/true);
    }
}

// The order of the branches is the order of precedence: with the store open, back closes the store
// and leaves a prompt or panel behind it for the next press.
void GameViewController::OnBack() {
    m_intro.EndShowingObjectiveAtTheStart();
    if (IsStoreOpen()) {
        StoreMenuManager::GetInstance()->CloseStoreMenu();
    } else if (m_exitButton->IsVisible() && !FirstPlayer().controller->GetDarkBg()->IsVisible()) {
        ExitLevelWithPrompt();
    } else if (m_menuPrompt->IsVisible()) {
        m_menuPrompt->CloseMenu();
    } else if (m_endPanel.ShowsButtons()) {
        BackOutOfPanel();
    }
    if (IsLessonInFront()) {
        Tutorial().SkipButtonPressed();
    }
}

void GameViewController::BackOutOfPanel() {
    // The panel is told by the text on its second button, so a new text there needs a change here
    // too. This test comes before the one for a result, which would otherwise leave the level
    // without the ad step.
    if (m_endPanel.SecondReads("GameBackText")) {
        RunAfterAd(PanelAction::Back);
    } else if (m_endPanel.ShowsResult()) {
        ExitLevelAction();
    } else {
        StayInLevel();
    }
}

// A message panel covers the lesson, so confirm and back must not reach it then.
bool GameViewController::IsLessonInFront() const {
    return Tutorial().IsVisible() && !m_messagePanel.IsVisible();
}

}  // namespace crumb
