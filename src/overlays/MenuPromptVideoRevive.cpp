/*
 * Offers to continue a level in return for watching a video, for as long as a short countdown
 * runs. The enabled flag of the video menu records whether the offer is still open: expiry clears
 * it, and Reset sets it again. Showing the ad and granting the moves are separate steps, joined by
 * the revive event. BuildVideoRevive must come first, since the other methods use its widgets
 * without checking them.
 */
#include "economy/AdsManager.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/Events.h"
#include "foundation/ZoUtils.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

constexpr int kOfferSeconds = 5;
constexpr int kMovesForVideo = 4;
constexpr int kSpentOpacity = 75;

}  // namespace

void MenuPrompt::BuildVideoRevive() {
    const auto [menu, button] = AddImageButton(
        *this, "PlayVideoButton.png", "PlayVideoButton.png", [this](MenuItem*) { WatchVideoButtonPressed(); }, kZ);
    button->SetPosition(m_panel->GetPosition());
    m_videoReviveMenu = menu;

    m_reviveClock = AddChild(ZoOfflineClockTimer::create(ThisDevice().Now(), kOfferSeconds, ClockQuickRevive,
                                                         /*maxLoopsPerTick=*/1, 2 * ZoUtils::GetDesignFontSize()),
                             kZ);
    m_reviveClock->SetPosition(button->X() + 1.2f * button->Width(), button->Y());

    m_labelRevive = AddChild(MakeLabel(TextOf("GameReviveText"), ZoUtils::GetDesignFontSize(), kOutline), kZ);
    m_labelRevive->SetPosition(m_reviveClock->X(), m_reviveClock->Y() - 1.5f * m_labelRevive->Height());
    SetAllVisible({m_videoReviveMenu, m_reviveClock, m_labelRevive}, false);

    Listen(events::kClockLooped, [this](const std::string& clockId) {
        // Clock events name their clock by id, so loops of other clocks are passed over.
        if (ZoUtils::to_int(clockId) == ClockQuickRevive) {
            OnVideoOfferExpired();
        }
    });
    Listen(events::kRevive, [this](const std::string&) { OnReviveVideoWatched(); });
}

void MenuPrompt::OfferVideoRevive() {
    const bool isArmed = m_videoReviveMenu->IsEnabled();
    if (!isArmed || !AdsManager::GetInstance()->IsAdMobBannerAvailable()) {
        return;
    }
    m_labelMessage->SetText(TextOf("QuickReviveText"));
    SetAllVisible({m_videoReviveMenu, m_reviveClock, m_labelRevive}, true);
    // Reset first and started without resuming, so that each offer gets the full five seconds.
    m_reviveClock->ResetClock();
    m_reviveClock->StartClock(/*resume=*/false);
}

// Hides the offer without spending it: the menu stays enabled, and a later OfferVideoRevive can
// show it again.
void MenuPrompt::WithdrawVideoOffer() {
    m_reviveClock->StopClock(/*clearStored=*/true);
    SetAllVisible({m_videoReviveMenu, m_reviveClock, m_labelRevive}, false);
}

void MenuPrompt::Reset() {
    // A countdown left over from the last attempt would spend this one's offer.
    WithdrawVideoOffer();
    m_videoReviveMenu->SetOpacity(255);
    m_videoReviveMenu->SetEnabled(true);
}

// Unlike a plain withdrawal, this disables the menu, which makes OfferVideoRevive return early
// until the next Reset.
void MenuPrompt::OnVideoOfferExpired() {
    WithdrawVideoOffer();
    m_videoReviveMenu->SetOpacity(kSpentOpacity);
    m_videoReviveMenu->SetEnabled(false);
    ShowCoinReviveMessage();
}

void MenuPrompt::WatchVideoButtonPressed() {
    SendEvent(events::kWatchRewardRevive);
    // Marks the reward as a revive before the ad is requested; the moves are granted later, in
    // OnReviveVideoWatched.
    AdsManager::GetInstance()->SetRewardIsRevive(true);
    AdsManager::GetInstance()->ShowAd(ad_requests::kReviveVideo);
}

void MenuPrompt::OnReviveVideoWatched() {
    // The level may have been revived with coins, or given up, in the meantime.
    if (IsVisible() && IsInReviveState()) {
        Hide();
        Revive(kMovesForVideo);
    }
}

}  // namespace crumb
