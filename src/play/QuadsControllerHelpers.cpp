#include <algorithm>

#include "foundation/Events.h"
#include "play/PlayRules.h"
#include "play/QuadsController.h"
#include "play/TutorialManager.h"

// What the player can buy: the four helpers, and the revive.

namespace crumb {

bool QuadsController::HelperAction(Vec2 location) {
    const TutorialState mode = m_tutorialManager->GetTutorialState();
    if (mode < HelperDeathTouchMode || mode > HelperShuffleMode) {
        return false;
    }
    Quad* cell = m_model->GetQuadAtThisPosition(location);
    if (!cell) {
        return false;
    }
    const bool hit = cell->HoldsBlock() && cell->GetQuadType() != QuadTypeFriendly;
    if (hit) {
        ApplyHelper(cell);
    }

    m_drawNextColors = false;
    if (mode != HelperShuffleMode) {
        m_model->SetScoreCombo(1);
    }
    m_tutorialManager->EndTutorial(/*skipped=*/false, /*notify=*/false);
    m_model->SetGlobalZOrderOfAllQuads(0);
    RespawnPairs();

    // A miss is number 0, which costs the player nothing.
    const int helperNumber = hit ? mode - HelperDeathTouchMode + 1 : 0;
    SendEvent(events::kUpdateHelperLabels, helperNumber);
    SendEvent(events::kAnalyticsHelperUsed, helperNumber);
    return true;
}

void QuadsController::ApplyHelper(Quad* cell) {
    const TutorialState mode = m_tutorialManager->GetTutorialState();
    if (mode == HelperShuffleMode) {
        m_model->RandomizeColorOfAllQuads();
        return;
    }
    if (!cell->IsPowerUpQuad()) {
        m_model->SetScoreCombo(std::max(m_model->GetScoreCombo(), 1));
    }
    const bool sweeps = mode != HelperDeathTouchMode;
    if (sweeps) {
        Sweep(cell, /*vertical=*/mode == HelperColumnMode, /*byExplosion=*/false);
    }
    if (cell->IsPowerUpQuad()) {
        QueupPowerUpsQuadsToBeDestroyed(cell);
    } else {
        // A sweep has scored and counted its origin already.
        DestroyQuad(cell, {.points = sweeps ? 0 : points::kMatched, .countColour = !sweeps, .countCrate = true});
    }
}

void QuadsController::DestroyQuadsAboveMaxHeight() {
    m_model->SetScoreCombo(1);
    for (Quad* cell : m_model->GetCells()) {
        if (cell->GetRow() < kHighestAllowedRow) {
            continue;
        }
        // A friendly is spared: what it stands on goes instead, so that it can fall.
        Quad* victim = cell;
        while (victim && victim->GetQuadType() == QuadTypeFriendly) {
            victim = m_model->GetQuadNextToThisOne(victim, DirectionDown);
        }
        if (victim) {
            DestroyQuad(victim, {.points = points::kMatched, .countCrate = true});
        }
    }
}

}  // namespace crumb
