#pragma once

#include "foundation/Widgets.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {

/// The band across the middle of the screen. It carries the objectives at a level's start, and the spinner while an ad
/// loads.
class MessagePanel {
public:
    explicit MessagePanel(Node& screen);

    bool IsVisible() const { return m_messagePanel->IsVisible(); }
    Vec2 GetCenter() const { return m_messagePanel->GetPosition(); }

    // The intro.
    void ShowIntro(GameMode mode);
    /// Where the number of moves stands, under its caption.
    Vec2 GetMovesPlace() const;
    void SetHeadingScale(float scale) { m_messageObjectivesLabel->SetScale(scale); }
    void FadeIntro();
    void HideIntro();

    // The wait for an ad.
    void ShowLoadingAd();
    void TurnSpinner(float dt);
    /// Leaves the band itself, for an intro that follows.
    void HideSpinner();
    void HideLoadingAd();

private:
    Sprite* m_messagePanel;
    Label* m_messageObjectivesLabel;
    Label* m_messageMovesLabel;
    Sprite* m_spinner;
    Label* m_loadingAdsLabel;
};

}  // namespace crumb
