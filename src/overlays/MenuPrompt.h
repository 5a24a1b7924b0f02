#pragma once

#include <string>
#include <vector>

#include "foundation/InputCommand.h"
#include "foundation/Widgets.h"

namespace crumb {

class ZoOfflineClockTimer;

enum MenuPromptStates : int { StartLevel, FoodTooHigh, OutOfMoves, PrivacyConsent };

/// The game's question box: a title, a message, a green Yes and an X. The level map asks with it whether to start a
/// level, the game screen whether to revive, and the main menu for consent. It does the work of an answer itself, and
/// tells its owner through events::kMenuPromptYesButtonPressed and events::kMenuPromptNoButtonPressed.
class MenuPrompt : public Node {
public:
    struct Options {
        bool withStarters = false;
        bool bigButtons = false;
        bool withVideoRevive = false;
    };

    static constexpr int kRevivePrice = 100;
    /// A level's button on the map is tagged with this plus the level's number.
    static constexpr int kLevelTagBase = 1000;

    MenuPrompt(Node* darkBackground, const std::string& promptText, Options options);

    /// The dimming sprite is the owner's to show; the prompt hides it along with itself.
    static Ref<MenuPrompt> create(Node* darkBackground, const std::string& promptText, Options options) {
        return std::make_shared<MenuPrompt>(darkBackground, promptText, options);
    }

    /// Either way it drops the reserved starter and reads the slots anew. Showing may start the video offer.
    void SetVisible(bool visible) override;

    void SetMenuPromptState(MenuPromptStates state);
    MenuPromptStates GetMenuPromptState() const { return m_menuPromptState; }
    /// The state is FoodTooHigh or OutOfMoves, as it still is after a revive has been declined.
    bool IsInReviveState() const { return m_menuPromptState == FoodTooHigh || m_menuPromptState == OutOfMoves; }

    void SetLabelPromptString(const std::string& text) { m_labelPrompt->SetText(text); }
    void SetLabelMessageString(const std::string& text) { m_labelMessage->SetText(text); }
    /// The message says what the coins buy: moves when there are none left, otherwise room at the top.
    void ShowCoinReviveMessage();
    Label* GetGreenButtonLabelText() const { return m_greenButtonLabel; }

    // Answers.

    void ButtonYesPressed();
    void ButtonNoPressed();
    /// Closes the prompt as a No, which in a revive state gives the level up.
    void CloseMenu();

    // Starting a level.

    /// Also shows the score that the level asks for.
    void SetLevelSelected(const int& levelTag);
    /// Reserves a unit of the slot's power-up, 1 to 3, or gives it back.
    void SelectPowerup(int slot);
    /// 0 for none. It holds until the prompt is hidden, so also during events::kLevelSelectionConfirmed.
    const int& GetPowerupSelected() const { return m_powerupSelected; }

    // The video revive.

    /// Ends a running offer, and arms the next for a new attempt at a level.
    void Reset();
    void WatchVideoButtonPressed();

    // Keys and controllers.

    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent(const std::vector<std::string>& queued);

    void tick(float dt);

private:
    struct StarterSlot {
        Menu* menu;
        PictureItem* button;
        Sprite* counterBackground;
        Label* countLabel;
        Label* plusLabel;

        bool IsUnlocked() const { return counterBackground->IsVisible(); }
        int ShownCount() const;
    };
    /// Otherwise the focus is a slot's number.
    static constexpr int kFocusStart = 0;
    static constexpr int kZ = 18;
    static constexpr int kOutline = 3;

    // MenuPromptLayout.cpp
    void BuildPanel(const std::string& promptText, Options options);
    void AddGreenButton(Options options);
    void AddTitleRow(const std::string& promptText, Options options);
    void AddMessage(Options options);
    void ArrangeForConsent();

    // MenuPrompt.cpp
    void Hide();
    bool BuyRevive();
    void Revive(int moves);
    void ConfirmLevel();
    void LaunchPrivacyPolicyPage();
    void MoveFocus(const InputCommand& command);
    void SetFocus(int focus);

    // MenuPromptStarters.cpp
    void BuildStarters();
    void AddStarterSlot(int slot);
    /// Drops the reservation: nothing is stored until the level starts.
    void RefreshStarters();
    void Reserve(int slot);
    void CommitStarters();
    void PowerupSelected(MenuItem* sender);
    void OnItemPurchased(int itemCode);

    // MenuPromptVideoRevive.cpp
    void BuildVideoRevive();
    void OfferVideoRevive();
    void WithdrawVideoOffer();
    void OnVideoOfferExpired();
    void OnReviveVideoWatched();

    Node* m_darkBackground;
    MenuPromptStates m_menuPromptState = StartLevel;

    Sprite* m_panel = nullptr;
    PictureItem* m_greenButton = nullptr;
    Label* m_greenButtonLabel = nullptr;
    Sprite* m_coinIcon = nullptr;
    Label* m_labelPrompt = nullptr;
    Label* m_labelMessage = nullptr;
    bool m_pulseGrowing = true;
    Sprite* m_handCursor = nullptr;
    int m_focus = kFocusStart;

    std::vector<StarterSlot> m_starters;
    Sprite* m_selectSquare = nullptr;
    Label* m_labelScoreNeeded = nullptr;
    int m_levelSelected = 0;
    int m_powerupSelected = 0;

    Menu* m_videoReviveMenu = nullptr;
    ZoOfflineClockTimer* m_reviveClock = nullptr;
    Label* m_labelRevive = nullptr;
};

}  // namespace crumb
