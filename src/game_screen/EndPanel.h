#pragma once

#include <functional>
#include <string>

#include "foundation/Widgets.h"

namespace crumb {

/// The titles, result lines and buttons with which a level ends or asks whether to end. The two main buttons have no
/// state but their texts, by which they act.
class EndPanel {
public:
    struct Callbacks {
        std::function<void()> green;
        std::function<void()> second;
        std::function<void()> leaderboards;
        std::function<void()> video;
    };

    /// The text keys of the two main buttons.
    struct Choices {
        const char* green;
        const char* second;
        Color secondColor;
    };

    /// The button that the hand points at, top to bottom.
    enum class HandPosition { Green, Second, Leaderboards };

    EndPanel(Node& screen, const Callbacks& callbacks);

    /// Everything but the hand and the unlock, which have their own times to go.
    void Hide();

    // Titles.
    void ShowWinTitle(const std::string& text);
    void ShowGameOverTitle(const std::string& text);
    void ShowExitQuestion(const std::string& text);
    void HideExitQuestion() { m_exitPromptLabel->SetVisible(false); }
    bool ShowsWin() const { return m_winLabel->IsVisible(); }
    bool ShowsGameOver() const { return m_gameOverLabel->IsVisible(); }
    bool ShowsResult() const { return ShowsWin() || ShowsGameOver(); }
    bool ShowsExitQuestion() const { return m_exitPromptLabel->IsVisible(); }
    Label* GetGameOverLabel() const { return m_gameOverLabel; }

    // Lines.
    void ShowCompletion(const std::string& text);
    void ShowBest(const std::string& text);
    void ShowCoinsReward(const std::string& text);
    void SetOutOfLivesVisible(bool visible) { m_outOfLivesLabel->SetVisible(visible); }
    void ShowUnlock(const std::string& icon);
    void HideUnlockIcon();
    void HideUnlockLabel() { m_unlockLabel->SetVisible(false); }

    // Buttons.
    void ShowButtons(const Choices& choices, bool withLeaderboards);
    /// Takes away or brings back the buttons as they were last shown.
    void SetButtonsVisible(bool visible);
    bool ShowsButtons() const { return m_exitMenu.menu->IsVisible(); }
    void SetButtonsEnabled(bool enabled);
    void DisableSecondButton() { m_exitMenu.menu->SetEnabled(false); }
    void SetVideoVisible(bool visible) { m_videoMenu.SetVisible(visible); }
    const std::string& GetGreenText() const { return m_retryMenu.label->GetText(); }
    const std::string& GetSecondText() const { return m_exitMenu.label->GetText(); }
    bool GreenReads(const char* textKey) const { return GetGreenText() == TextOf(textKey); }
    bool SecondReads(const char* textKey) const { return GetSecondText() == TextOf(textKey); }

    // The hand of the computer variant.
    void SetHandVisible(bool visible) { m_handCursor->SetVisible(visible); }
    bool ShowsHand() const { return m_handCursor->IsVisible(); }
    void PointAt(HandPosition position);
    /// By a number of buttons downward; it stops at the first and at the last that shows.
    void MoveHand(int steps);
    HandPosition GetHandPosition() const { return m_handPosition; }

private:
    struct LabelledButton {
        Menu* menu = nullptr;
        PictureItem* button = nullptr;
        Label* label = nullptr;

        void SetPosition(Vec2 position) const;
        void SetVisible(bool visible) const { SetAllVisible({menu, label}, visible); }
    };

    void AddTitles();
    void AddButtons(const Callbacks& callbacks);
    void AddLines();
    Label* AddLabel(const Ref<Label>& label, Vec2 position);
    LabelledButton AddButton(const char* normal, const char* pressed, const Ref<Label>& label,
                             const std::function<void()>& callback);

    Node& m_screen;

    Label* m_winLabel = nullptr;
    Label* m_gameOverLabel = nullptr;
    Label* m_exitPromptLabel = nullptr;

    Label* m_completionLabel = nullptr;
    Label* m_bestLabel = nullptr;
    Label* m_coinsRewardLabel = nullptr;
    Label* m_outOfLivesLabel = nullptr;
    Label* m_unlockLabel = nullptr;
    Sprite* m_unlockIcon = nullptr;

    LabelledButton m_retryMenu;  ///< the green button
    LabelledButton m_exitMenu;   ///< the second button
    LabelledButton m_leaderboardsMenu;
    LabelledButton m_videoMenu;
    bool m_withLeaderboards = false;

    Sprite* m_handCursor = nullptr;
    HandPosition m_handPosition = HandPosition::Green;
};

}  // namespace crumb
