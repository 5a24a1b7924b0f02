/*
 * Runs the question box: buttons and keys lead to a Yes or a No, and the current state decides
 * what the answer does before the owner is told by an event. Keys move a focus between the green
 * button and the starter slots, and a confirm acts on whichever has it. Hiding goes through
 * SetVisible, which also drops a reserved starter, so the order of hiding and sending events
 * matters. A tick makes the message and the unlocked starters pulse together.
 */
#include "overlays/MenuPrompt.h"

#include "board/ModelAccessor.h"
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "foundation/AudioManager.h"
#include "foundation/BuildSettings.h"
#include "foundation/Events.h"

namespace crumb {
namespace {

constexpr int kMovesForCoins = 6;

// Added at each tick whatever time has passed, so the way from 1 to 1.15 takes about 30 ticks.
constexpr float kPulseStep = 0.005f;
constexpr float kPulseLargest = 1.15f;

// Up from the green button lands here. Slots count from 1, so this is m_starters[1].
constexpr int kMiddleSlot = 2;

}  // namespace

MenuPrompt::MenuPrompt(Node* darkBackground, const std::string& promptText, Options options)
    : m_darkBackground(darkBackground) {
    // The panel comes first, since it creates the green button, the message and the hand cursor
    // that the other methods use without a null check.
    BuildPanel(promptText, options);
    if (options.withStarters) {
        BuildStarters();
    }
    if (options.withVideoRevive) {
        BuildVideoRevive();
    }
    Schedule(&MenuPrompt::tick);
    BindKeys(*this,
             {{KeyRole::Up, commands::kKeyboardUp, KeyBinding::OnPress},
              {KeyRole::Down, commands::kKeyboardDown, KeyBinding::OnPress},
              {KeyRole::Right, commands::kKeyboardRight, KeyBinding::OnPress},
              {KeyRole::Left, commands::kKeyboardLeft, KeyBinding::OnPress},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

void MenuPrompt::SetVisible(bool visible) {
    Node::SetVisible(visible);
    RefreshStarters();
    // The menu stays null in a prompt without the video revive, which then makes no offer.
    if (visible && m_videoReviveMenu) {
        OfferVideoRevive();
    }
}

void MenuPrompt::Hide() {
    SetVisible(false);
    m_darkBackground->SetVisible(false);
}

void MenuPrompt::SetMenuPromptState(MenuPromptStates state) {
    m_menuPromptState = state;
    // Arranging adds the privacy button and hides the coin, so this state suits a prompt built
    // without starters and is to be set once.
    if (state == PrivacyConsent) {
        ArrangeForConsent();
    }
}

void MenuPrompt::ShowCoinReviveMessage() {
    const bool outOfMoves = ModelAccessor::GetInstance()->GetGameModel(1)->GetMovesLeft() <= 0;
    SetLabelMessageString(outOfMoves ? "+" + std::to_string(kMovesForCoins) + " " + TextOf("GameMovesText")
                                     : TextOf("GameClearFoodToHighText"));
}

void MenuPrompt::ButtonYesPressed() {
    if (!IsVisible()) {
        return;
    }
    switch (GetMenuPromptState()) {
        case FoodTooHigh:
        case OutOfMoves:
            AudioManager::FeedbackAction("light");
            if (!BuyRevive()) {
                // Too few coins: the prompt stays open and the owner hears nothing, so the player
                // can still choose another way.
                return;
            }
            break;
        case PrivacyConsent:
            AudioManager::FeedbackAction("light");
            SendEvent(events::kAnalyticsGdprYes);
            break;
        case StartLevel:
            ConfirmLevel();
            break;
    }
    // Sent last, when the work of the answer is done. After a revive the state already reads
    // StartLevel; after a consent the prompt is still showing, as nothing here hides it.
    SendEvent(events::kMenuPromptYesButtonPressed);
}

bool MenuPrompt::BuyRevive() {
    // Exactly the price is enough: 100 coins buy the revive and leave 0, while 99 change nothing.
    if (inventory::Coins() < kRevivePrice) {
        return false;
    }
    Hide();
    inventory::AddCoins(-kRevivePrice);
    Revive(kMovesForCoins);
    return true;
}

void MenuPrompt::Revive(int moves) {
    banner::ApplyInPlayRule();
    SendEvent(events::kDestroyAllQuadsAboveMaxHeight);
    // The count is set, not added to, so a player with 0 moves left goes on with 6.
    ModelAccessor::GetInstance()->GetGameModel(1)->SetMovesLeft(moves);
    // Leaves the revive state, so that closing the prompt later does not send a game over.
    m_menuPromptState = StartLevel;
}

void MenuPrompt::ConfirmLevel() {
    CommitStarters();
    // The map reads the reserved starter during the event, and hiding forgets it.
    SendEvent(events::kLevelSelectionConfirmed, m_levelSelected);
    Hide();
}

void MenuPrompt::ButtonNoPressed() {
    AudioManager::FeedbackAction("cancel");
    if (m_menuPromptState == PrivacyConsent) {
        // Consent has a No event of its own, and CloseMenu then sends the common one as well.
        SendEvent(events::kAnalyticsGdprNo);
    }
    CloseMenu();
}

void MenuPrompt::CloseMenu() {
    Hide();
    // Hiding leaves the state alone, so it can still be asked here. The game over goes out before
    // the No.
    if (IsInReviveState()) {
        SendEvent(events::kGameOver, ModelAccessor::GetInstance()->GetGameModel(1)->GetCurrentLevelid());
    }
    SendEvent(events::kMenuPromptNoButtonPressed);
}

void MenuPrompt::LaunchPrivacyPolicyPage() {
    AudioManager::FeedbackAction("light");
    ThisDevice().OpenLink(std::string(config::kPrivacyPolicyLink));
}

void MenuPrompt::tick(float /*dt*/) {
    // The consent text is left out because it has a fixed smaller scale, which the pulse would
    // pull up towards 1.
    if (!IsVisible() || !m_labelMessage->IsVisible() || m_menuPromptState == PrivacyConsent) {
        return;
    }
    // The message's scale steers the pulse for all. At the largest scale this turns false and
    // stays so, through the flag below, until the scale has dropped under 1.
    const bool grows = m_pulseGrowing && m_labelMessage->GetScale() < kPulseLargest;
    const float step = grows ? kPulseStep : -kPulseStep;
    m_labelMessage->SetScale(m_labelMessage->GetScale() + step);
    for (const StarterSlot& slot : m_starters) {
        // Buttons get the same step rather than the same scale, so each keeps its own base size.
        if (slot.IsUnlocked()) {
            slot.button->SetScale(slot.button->GetScale() + step);
        }
    }
    m_pulseGrowing = grows || m_labelMessage->GetScale() < 1;
}

void MenuPrompt::HandleInputEvent(const std::vector<std::string>& queued) {
    ForEachCommand(queued,
                   [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });
}

void MenuPrompt::HandleInputEvent(const std::string& name, const std::string& value) {
    // The background has to be visible too, so an owner that shows only the prompt gets no keys
    // through.
    if (!IsVisible() || !m_darkBackground->IsVisible()) {
        return;
    }
    const InputCommand command{name, value};
    if (command.IsPress()) {
        MoveFocus(command);
    } else if (command.IsConfirm() || value == commands::kStart) {
        // On a slot, a confirm reserves its power-up or gives it back; only on the green button
        // does it answer Yes.
        if (m_focus == kFocusStart) {
            ButtonYesPressed();
        } else {
            SelectPowerup(m_focus);
        }
    }
}

void MenuPrompt::MoveFocus(const InputCommand& command) {
    // With three slots, Up goes to slot 2, Right to 3, and a further Right does nothing. Down
    // returns to the green button from any slot.
    if (m_focus == kFocusStart) {
        if (command.IsUp() && !m_starters.empty()) {
            SetFocus(kMiddleSlot);
        }
    } else if (command.IsRight() && m_focus < std::ssize(m_starters)) {
        SetFocus(m_focus + 1);
    } else if (command.IsLeft() && m_focus > 1) {
        SetFocus(m_focus - 1);
    } else if (command.IsDown()) {
        SetFocus(kFocusStart);
    }
}

void MenuPrompt::SetFocus(int focus) {
    m_focus = focus;
    const bool onStart = focus == kFocusStart;
    // Focus 0 is the green button, so a slot's index is one less than its focus.
    const Node* button = onStart ? m_greenButton : m_starters[focus - 1].button;
    m_handCursor->SetPosition(button->X() + button->Width() / 1.5f, button->Y() - button->Height() / (onStart ? 2 : 1));
}

}  // namespace crumb
