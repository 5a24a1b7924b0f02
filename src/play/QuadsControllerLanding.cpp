/*
 * Turns the falling pair into blocks of the grid and settles what follows at once. LandPair writes
 * the two blocks into their cells, sends the same pair back to the top, hidden and in the next
 * colours, and has the matches made through the cells just written. Sounds and bounces come last,
 * for those same cells.
 */
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "play/PlayRules.h"
#include "play/QuadsController.h"

namespace crumb {

void QuadsController::LandPair(bool userDrop) {
    if (userDrop) {
        m_tapRotateArmed = m_downSwipeArmed = false;
        SendEvent(events::kScreenShake, kLightShake);
    }
    if (!m_downKeyHeld) {
        m_dropQuadsAtThisTime = kNormalDropInterval;
    }
    m_pairInPlay = false;
    m_drawNextColors = true;
    m_pushesThisChain = 0;

    // The grid takes row, column and colour from the pair, so this comes before the recolouring
    // and the move to the top.
    const QuadList cells = WritePairIntoGrid();
    // Done before the matching, in the course of which ExplainNewPowerUp may give the pair another
    // colour.
    SetPairColors(m_nextColors);
    PlacePairAtTop(SpawnRow());
    const bool matched = PairUpAndDestroyMatchingQuads(cells);
    MoveBubbleQuads(/*landing=*/true);
    ActivateMonster(/*landing=*/true);
    ActivateChameleon(/*landing=*/true);
    RestartChain();
    SetPairVisible(false);

    m_model->SetMovesLeft(-1);
    SendEvent(events::kObjectiveMovesUsed,
              JoinPair(ZoUtils::to_string(m_model->GetMovesLeft()), userDrop ? "true" : "false"));
    m_touchDeltaX = m_touchDeltaY = 0;
    m_dropProgress = 0;
    // After a match the delay is the one that DestroyQuad has set.
    if (!matched) {
        m_settleStepDelay = delays::kQuietLanding;
    }
    PlayLandingEffects(cells, userDrop);
}

QuadList QuadsController::WritePairIntoGrid() {
    QuadList cells;
    for (const Ref<Quad>& block : m_pairQuads) {
        Quad* cell = m_model->GetQuad(block->GetRow(), block->GetColumn());
        // A level can have a wall where the pair comes in.
        if (cell->IsFree()) {
            cell->SetBlock(block->GetQuadColor(), block->GetQuadType());
            cell->EmitGlow();
            cells.push_back(cell);
        }
    }
    // The list is short when a block found its cell taken, hence the check of its size.
    if (m_model->IsClassicArcadeMode() && cells.size() == 2 && cells[0]->GetRow() == cells[1]->GetRow()) {
        cells[0]->SetNeighboringQuad(cells[1]);
        cells[1]->SetNeighboringQuad(cells[0]);
    }
    m_model->SetTotalQuads(static_cast<int>(cells.size()), /*check=*/true);
    return cells;
}

void QuadsController::PlayLandingEffects(const QuadList& cells, bool userDrop) {
    const AudioManager& audio = *AudioManager::GetInstance();
    for (Quad* cell : cells) {
        // With room below, the block has yet to fall, and makes no sound here.
        if (IsFree(*cell, DirectionDown)) {
            continue;
        }
        audio.PlaySoundEffect("foodSetDown.mp3", "light");
        if (userDrop) {
            // Three at once make the thud of a hard drop.
            audio.PlaySoundEffect("foodSetDown.mp3");
            audio.PlaySoundEffect("foodSetDown.mp3");
        }
        cell->RunBounceAnimation();
    }
}

}  // namespace crumb
