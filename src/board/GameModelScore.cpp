/*
 * Keeps the score, the moves and the progress toward each goal, and announces changes as events.
 * Destroyed blocks reach AddProgress by colour or by kind, and it updates the count before it
 * signals the labels. AreAllObjectivesMet compares progress with goals and announces the win.
 */
#include <algorithm>
#include <cstdint>

#include "board/GameModel.h"
#include "engine/core/Numbers.h"
#include "foundation/Events.h"

namespace crumb {

void GameModel::SetScore(int points, Quad* quad) {
    // The combo multiplies the points, so 10 points at combo 3 earn 30, and at the combo of 0 that
    // a reset leaves they earn nothing.
    const int earned = points * m_scoreCombo;
    // The sum is made in 64 bits so that it cannot wrap before it is clamped and capped.
    m_progress[ObjectiveScore] = std::min(ClampToInt(std::int64_t{GetScore()} + earned), kMostScore);
    m_events->Dispatch(events::kUpdateScore, JoinPair(GetScore(), GetPlayerNumber()));
    quad->ShowScoreLabel(earned);
    if (m_isArcade) {
        m_arcade->ActivateNextLevel(/*force=*/false);
    }
}

// Takes a change, not a new total: -1 spends a move.
void GameModel::SetMovesLeft(int delta) {
    m_movesLeft += delta;
    if (!m_isArcade) {
        m_events->Dispatch(events::kUpdateMovesLabel, JoinPair(m_movesLeft, GetPlayerNumber()));
    }
}

void GameModel::AddProgress(UiObjectiveSprite kind, int count) {
    m_progress[kind] += count;
    SendUpdateObjectivesLabelSignal(kind);
}

void GameModel::SendUpdateObjectivesLabelSignal(UiObjectiveSprite kind) {
    m_events->Dispatch(events::kUpdateObjectivesLabel, ZoUtils::to_string(kind));
    // Reported only for a goal the level sets, and only up to it: with a goal of 5, the fifth is
    // reported and the sixth is not.
    if (GetObjective(kind) > 0 && GetProgress(kind) <= GetObjective(kind)) {
        m_events->Dispatch(events::kObjectiveUpdated, kObjectives[kind].analyticsName);
    }
}

void GameModel::SetColorDestroyed(const Quad* quad) {
    // The colours up to ColorBlack share their values with the first objectives, which is what
    // makes the cast valid.
    if (!quad->IsPowerUpQuad() && quad->GetQuadColor() <= ColorBlack) {
        AddProgress(static_cast<UiObjectiveSprite>(quad->GetQuadColor()), 1);
    }
}

void GameModel::RemoveThisSpecialQuad(Quad* quad, bool alsoIceAndChameleon) {
    // Leaving the list is what counts a bubble or a monster, so a second call for the same one
    // adds nothing. Ice and chameleons have no list here and go by the quad's present kind.
    if (std::erase(m_bubbles, quad) > 0) {
        AddProgress(ObjectiveBubbles, 1);
    } else if (std::erase(m_monsters, quad) > 0) {
        AddProgress(ObjectiveMonsters, 1);
    } else if (alsoIceAndChameleon && quad->GetQuadType() == QuadTypeIce) {
        SetIceDestroyed(1);
    } else if (alsoIceAndChameleon && quad->GetQuadType() == QuadTypeChameleon) {
        SetChameleonDestroyed(1);
    }
}

void GameModel::SetTotalQuads(int delta, bool check) {
    m_totalQuads += delta;
    // The clearing goal is ignored because it is recorded only below; otherwise it would block
    // itself.
    if (m_totalQuads <= 0 && check && AreAllObjectivesMet(/*ignoreClear=*/true, /*noDispatch=*/false)) {
        m_progress[ObjectiveClearLevel] = 1;
        SendUpdateObjectivesLabelSignal(ObjectiveClearLevel);
    }
}

bool GameModel::AreAllObjectivesMet(bool ignoreClear, bool noDispatch) {
    const auto isMet = [this, ignoreClear](const ObjectiveInfo& objective) {
        // A goal the level does not set is 0, and so is met from the start.
        return GetProgress(objective.kind) >= GetObjective(objective.kind) ||
               (ignoreClear && objective.kind == ObjectiveClearLevel);
    };
    if (!std::ranges::all_of(kObjectives, isMet) || (m_isArcade && !m_isClassic)) {
        return false;
    }
    // Without noDispatch, each call that finds the goals met announces the win again.
    if (!noDispatch) {
        m_events->Dispatch(events::kGameWon, ZoUtils::to_string(GetPlayerNumber()));
    }
    return true;
}

void GameModel::ResetScoreAndObjectivesData() {
    m_levelId = kNoLevel;
    m_pairDropSpeed = kBaseDropSpeed;
    m_movesLeft = 0;
    m_scoreCombo = 0;
    m_totalQuads = 0;
    m_scoreObjectivePercentage = 0;
    // ReadTags writes only the goals that a level names, so those of the last level would linger
    // if they were not cleared before loading. The number of possible colours is left as it was.
    m_objectives = {};
    m_progress = {};
    for (Quad* cell : m_cells) {
        cell->PlaceSpriteOnBody();
        cell->SetupBackgroundSprite();
    }
}

}  // namespace crumb
