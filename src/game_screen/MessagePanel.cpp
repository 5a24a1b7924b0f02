/*
 * Draws one band that serves two purposes, the level intro and the wait for an ad. Both share the
 * band sprite and its opacity, so each Show method makes it opaque again after a fade or a hidden
 * ad has left it transparent. HideSpinner ends the wait but keeps the band for a following intro,
 * while HideLoadingAd takes the band away too.
 */
#include "game_screen/MessagePanel.h"

namespace crumb {
namespace {

constexpr int kOpaque = 255;
constexpr int kFadePerFrame = 5;
constexpr float kSpinnerDegreesPerSecond = 150;

}  // namespace

// The band has to be the first member: GetCenter reads its position, and the spinner is already
// placed with it in this list.
MessagePanel::MessagePanel(Node& screen)
    : m_messagePanel(AddSprite(screen, "InGameMessageBg.png", VisibleArea().Center(), screen_z::kHud)),
      m_messageObjectivesLabel(screen.AddChild(MakeTextLabel("GameObjectivesText"), screen_z::kHudText)),
      m_messageMovesLabel(screen.AddChild(MakeTextLabel("GameMovesText"), screen_z::kHudText)),
      m_spinner(AddSprite(screen, "activityIndicator.png", GetCenter(), screen_z::kHudText)),
      m_loadingAdsLabel(screen.AddChild(MakeTextLabel("GameLoadingAdsText"), screen_z::kHudText)) {
    if (ZoUtils::IsComputer()) {
        m_messagePanel->SetScaleX(2.5f);
    }
    m_messageObjectivesLabel->SetPosition(GetCenter() + Vec2(0, m_messagePanel->Height() / 3));
    // The caption hangs a quarter of the band's height below the middle and GetMovesPlace lies
    // lower still: in a band 110 high, 27.5 and 40 points down.
    m_messageMovesLabel->SetPosition(GetCenter() - Vec2(0, m_messagePanel->Height() / 4));

    m_loadingAdsLabel->SetPosition(GetCenter() + Vec2(0, m_spinner->Height()));
    m_loadingAdsLabel->SetTextColor(colors::kBlack);
    m_loadingAdsLabel->SetOutline(colors::kWhite, kTextOutline);
    HideSpinner();
}

void MessagePanel::ShowIntro(GameMode mode) {
    m_messageObjectivesLabel->SetText(TextOf(mode.arcade ? "GameReadyText" : "GameObjectivesText"));
    m_messageMovesLabel->SetText(TextOf(mode.arcade ? "GameLevelText" : "GameMovesText"));
    for (Node* node : std::initializer_list<Node*>{m_messagePanel, m_messageObjectivesLabel, m_messageMovesLabel}) {
        node->SetVisible(true);
        node->SetOpacity(kOpaque);
    }
}

Vec2 MessagePanel::GetMovesPlace() const {
    return GetCenter() - Vec2(0, m_messagePanel->Height() / 2.75f);
}

void MessagePanel::FadeIntro() {
    // The labels take the band's value instead of counting down their own, so the three stay in
    // step. From 255 in steps of 5 they reach 0 on the 51st call.
    const int opacity = m_messagePanel->GetOpacity() - kFadePerFrame;
    m_messagePanel->SetOpacity(opacity);
    m_messageObjectivesLabel->SetOpacity(opacity);
    m_messageMovesLabel->SetOpacity(opacity);
}

void MessagePanel::HideIntro() {
    SetAllVisible({m_messagePanel, m_messageObjectivesLabel, m_messageMovesLabel}, false);
}

void MessagePanel::ShowLoadingAd() {
    SetAllVisible({m_messagePanel, m_spinner, m_loadingAdsLabel}, true);
    m_messagePanel->SetOpacity(kOpaque);
}

void MessagePanel::TurnSpinner(float dt) {
    if (m_spinner->IsVisible()) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: 2.5 degrees in
        // a sixtieth of a second, a full turn in 2.4 seconds.
        m_spinner->SetRotation(m_spinner->GetRotation() + kSpinnerDegreesPerSecond * dt);
    }
}

void MessagePanel::HideSpinner() {
    SetAllVisible({m_spinner, m_loadingAdsLabel}, false);
}

void MessagePanel::HideLoadingAd() {
    HideSpinner();
    m_messagePanel->SetOpacity(0);
    m_messagePanel->SetVisible(false);
}

}  // namespace crumb
