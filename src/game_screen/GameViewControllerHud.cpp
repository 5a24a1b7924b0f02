/*
 * Carries model and inventory changes to the labels: events arrive with text payloads, are split
 * or converted here, and end in a new label text, mostly with a bounce.
 */
#include "economy/Banner.h"
#include "economy/CoinRain.h"
#include "economy/Inventory.h"
#include "foundation/Events.h"
#include "game_screen/GameViewController.h"

namespace crumb {

void GameViewController::ListenToHudEvents() {
    // The payload holds the value first and the player second; swapped, the score would be used to
    // look up the player.
    Listen(events::kUpdateScore, [this](const std::string& payload) {
        const auto [score, player] = SplitPair(payload);
        ShowValue(PlayerNamed(player).hud.GetScoreLabel(), score);
    });
    Listen(events::kUpdateMovesLabel, [this](const std::string& payload) {
        const auto [moves, player] = SplitPair(payload);
        ShowValue(PlayerNamed(player).hud.GetMovesLabel(), moves);
    });
    Listen(events::kUpdateObjectivesLabel,
           [this](const std::string& kind) { OnObjectiveUpdated(ZoUtils::to_int(kind)); });
    Listen(events::kNextPairColorChange, [this](const std::string&) {
        for (PlayerSide& player : Players()) {
            player.hud.ShowNextPair(player.controller->GetNextQuadColors());
        }
    });
    Listen(events::kInventoryCoinsUpdated, [this](const std::string& change) { OnCoinsUpdated(change); });
    Listen(events::kScreenShake,
           [this](const std::string& magnitude) { m_shake.Start(static_cast<float>(ZoUtils::to_int(magnitude))); });
    // The end panel's buttons become usable again together with the spinner's removal.
    Listen(events::kHideGameViewSpinner, [this](const std::string&) {
        m_messagePanel.HideLoadingAd();
        m_endPanel.SetButtonsEnabled(true);
    });
    ListenWhileOnStage(events::kReceivedBannerAd, [](const std::string&) { banner::ApplyInPlayRule(); });
}

void GameViewController::ShowValue(Label* label, const std::string& text) {
    label->SetText(text);
    m_bouncer.BounceNode(label);
}

// Kinds outside 0 to kObjectiveKindCount - 1 are dropped before the cast to the enum.
void GameViewController::OnObjectiveUpdated(int kind) {
    if (kind < 0 || kind >= kObjectiveKindCount) {
        return;
    }
    for (PlayerSide& player : Players()) {
        // A null counter means there is nothing to bounce on that player's board.
        if (Label* counter = player.objectives.ShowRemaining(static_cast<UiObjectiveSprite>(kind), *player.model)) {
            m_bouncer.BounceNode(counter);
        }
    }
}

void GameViewController::OnCoinsUpdated(const std::string& change) {
    m_coinsLabel->SetText(ZoUtils::to_string(inventory::Coins()));
    // The label above is updated in any case; the celebration needs a gain on the running scene. A
    // change of "-50" stops here, while "50" starts the rain and, on a win, shows "+50" with the
    // coins text.
    if (!IsRunningScene() || ZoUtils::to_int(change) <= 0) {
        return;
    }
    // EnterGameplay finds the rain by this name and hides it when a level starts.
    PlayCoinRain(*this, screen_z::kCelebration)->SetName(kCoinsName);
    if (m_endPanel.ShowsWin()) {
        m_endPanel.ShowCoinsReward("+" + change + TextOf("CoinsText"));
    }
}

}  // namespace crumb
