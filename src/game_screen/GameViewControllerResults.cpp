/*
 * Fills the end panel with the level's completion and best score, and reports a winner's
 * percentage by event.
 */
#include <algorithm>

#include "economy/AdsManager.h"
#include "foundation/Events.h"
#include "game_screen/GameViewController.h"
#include "game_screen/LevelRecords.h"

namespace crumb {

void GameViewController::UpdatePercentageLevel() {
    const int score = ScoringPlayer().model->GetScore();
    const int target = Model().GetScoreObjectivePercentage();
    // Capped for scores beyond the target: 300 points of 200 would be 150% and show as 100%.
    const int percentage =
        std::min(100, ZoUtils::CalculatePercentageFloor(static_cast<float>(score), static_cast<float>(target)));

    // Must be read before the event below, after which the map stores a percentage and the level
    // no longer counts as new.
    const bool firstCompletion = m_winner && StoredPercentage(LevelId()) == 0;
    m_endPanel.SetVideoVisible(firstCompletion && m_adsManager->IsAdMobBannerAvailable());
    if (Mode().classic) {
        return;
    }
    m_endPanel.ShowCompletion(ZoUtils::to_string(percentage) + "% " + TextOf("GameCompleteText") + "  ( " +
                              ZoUtils::to_string(score) + " / " + ZoUtils::to_string(target) + " )");
    if (m_winner) {
        SendEvent(events::kUpdatePercentageLevel, percentage);
    }
}

void GameViewController::UpdateHighScore() {
    const std::string best = ZoUtils::to_string(RecordScore(LevelId(), Mode(), ScoringPlayer().model->GetScore()));
    // Arcade shows the best score alone, with no percentage.
    if (Mode().arcade) {
        m_endPanel.ShowBest(TextOf("GameBestScoreText") + best);
        return;
    }
    // The map has stored this win's percentage by now.
    const std::string percentage = ZoUtils::to_string(StoredPercentage(LevelId()));
    m_endPanel.ShowBest(TextOf("GameBestText") + percentage + "%   " + TextOf("GameScoreText") + " " + best);
}

}  // namespace crumb
