/*
 * Each frame, tick moves on whatever is under way on the board and starts the next thing once the
 * wait is over. A settle step tries gravity, matches, chameleons, monsters and bubbles in that
 * order; when none of them has anything to do, EndChain reports a loss, lets the creators push or
 * gives the pair back. The pace comes from m_timerDropSingleQuads, which counts up to
 * m_settleStepDelay, and a stopped timer holds back everything that waits for it.
 */
#include <cmath>

#include "board/BoardLayer.h"
#include "engine/Engine.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "play/PlayRules.h"
#include "play/QuadsController.h"

namespace crumb {
namespace {

// In points a frame.
constexpr float kFallSpeed = 5;
constexpr float kHurriedFallSpeed = 15;

void MoveLooks(const Quad& cell, Vec2 offset) {
    cell.GetSprite()->MoveBy(offset);
    cell.GetLabel()->MoveBy(offset);
    if (Sprite* overlay = cell.GetExtraSprite()) {
        overlay->MoveBy(offset);
    }
}

}  // namespace

void QuadsController::tick(float dt) {
    ReleaseKeysLetGo();
    TickDrop(dt);
    // A stopped timer is negative and stays so until something sets it to zero or more.
    if (m_timerDropSingleQuads >= 0) {
        m_timerDropSingleQuads += kSettleUnitsPerSecond * dt;
    }
    if (m_quadBeingEaten) {
        AnimateMeal();
    }

    const bool waitIsOver = m_timerDropSingleQuads >= m_settleStepDelay;
    // One branch a frame, by rank. Pushed blocks come before a settle step, so gravity doesn't
    // pull at a block that is still sliding away from its creator.
    if (waitIsOver && !m_powerUpQueue.empty()) {
        FireNextPowerUp();
    } else if (!m_creatorQuadsInMotion.empty()) {
        m_settleStepDelay = delays::kHurried;
        MoveQuadsCreatedFromQuadCreators();
    } else if (waitIsOver && m_fallingQuads->empty()) {
        RunSettleStep();
    }

    if (m_debugLineTimer > 0 && --m_debugLineTimer == 0) {
        RemoveDebugLines();
    }
    // Comes after the settle step, so blocks that it has set falling already move in this frame.
    if (!m_fallingQuads->empty()) {
        AnimateFallingQuads();
    }
}

void QuadsController::SetTimerDropSingleQuads(int timer) {
    m_timerDropSingleQuads = static_cast<float>(timer);
    // Zero or more means that a chain is running, which takes the pair out of play. A negative
    // timer leaves the flag as it is, and ReturnPair sets it again.
    m_pairInPlay = m_pairInPlay && timer < 0;
}

/// Starts the wait for the next settle step.
void QuadsController::RestartChain() {
    SetTimerDropSingleQuads(0);
}

void QuadsController::RunSettleStep() {
    // The hurried delay is kept from step to step, so blocks pushed by a creator also fall at the
    // higher speed.
    if (m_settleStepDelay != delays::kHurried) {
        m_settleStepDelay = delays::kNextFrame;
    }
    const auto changeAChameleon = [this] {
        const bool changed = ActivateChameleon(/*landing=*/false);
        if (changed) {
            m_settleStepDelay = delays::kChameleonChanged;
        }
        return changed;
    };
    // The first one that acts ends the test: matches are looked for only when gravity moved
    // nothing, and monsters eat only when no chameleon has changed. The restart then brings the
    // whole sequence round again.
    if (m_model->ActivateGravityOnFloatingQuads(/*activate=*/true) ||
        PairUpAndDestroyMatchingQuads(m_model->GetCells()) || changeAChameleon() ||
        ActivateMonster(/*landing=*/false)) {
        RestartChain();
        return;
    }
    MoveBubbleQuads(/*landing=*/false);
    // MoveBubbleQuads returns nothing; a lifted stack shows in the falling list. The arrival of
    // those blocks then leads to the next step.
    if (m_fallingQuads->empty()) {
        EndChain();
    }
}

void QuadsController::EndChain() {
    // Stopped first, because a creator's push further down starts the timer again and must not be
    // overruled.
    m_timerDropSingleQuads = kTimerStopped;
    // On a win the game screen may start the chain again, to set off the power-ups that are left.
    if (!m_model->AreAllObjectivesMet(/*ignoreClear=*/false, /*noDispatch=*/false)) {
        bool pushed = false;
        if (IsLevelLost()) {
            SendEvent(events::kGameLost);
        } else {
            m_model->SetScoreCombo(0);
            pushed = CreateQuadsFromQuadsCreator();
            if (!pushed) {
                ReturnPair();
            }
        }
        // After a push the chain comes back here once the blocks have settled, so the next colours
        // wait until then.
        if (!pushed && m_drawNextColors) {
            RandomizeNextColoredQuad();
        }
    }
    SendEvent(events::kUserControlledQuadsAboutToRespawn, m_player);
}

bool QuadsController::IsLevelLost() const {
    // A stack that is too high loses in arcade mode too, but running out of moves doesn't.
    return m_model->IsAnyQuadsHigherThanAllowedHeight() || (m_model->GetMovesLeft() <= 0 && !m_model->IsArcadeMode());
}

void QuadsController::ReturnPair() {
    // A gate that closed later could close around the pair.
    for (Quad* cell : m_model->GetCells()) {
        cell->CloseGateIfDue();
    }
    if (!IsPairVisible()) {
        // It eases in from the top of the screen.
        for (const Ref<Quad>& block : m_pairQuads) {
            block->GetSprite()->SetY(ToBoardLayer(BoardLayer(), {0, VisibleArea().size.y}).y);
        }
    }
    SetPairVisible(true);
    m_pairInPlay = true;
    m_settleStepDelay = delays::kNextFrame;
    m_dropProgress = 0;
}

/// The listed cells set out together and have one row to go, so they also arrive together.
void QuadsController::AnimateFallingQuads() {
    const float speed = m_settleStepDelay == delays::kHurried ? kHurriedFallSpeed : kFallSpeed;
    const Quad& first = *m_fallingQuads->front();
    const float travelled = std::abs(first.GetSprite()->Y() - first.GetLastPositionBeforeFalling().y);
    // The first cell measures the way for all. With blocks 40 high and a speed of 5 there are
    // seven moves, to 35, and the eighth frame finishes; at 15 there are two moves, to 30, and the
    // third finishes.
    if (travelled + speed < first.GetOriginalContentSize().y) {
        for (const Quad* cell : *m_fallingQuads) {
            MoveLooks(*cell, {0, speed * static_cast<float>(RowStep(cell->GetTrajectoryDirection()))});
        }
        return;
    }
    for (Quad* cell : *m_fallingQuads) {
        FinishMove(cell);
    }
    m_fallingQuads->clear();
    // Already past the delay, so the next step follows without a further wait.
    m_timerDropSingleQuads = m_settleStepDelay + 1;
}

void QuadsController::FinishMove(Quad* cell) {
    const Direction direction = cell->GetTrajectoryDirection();
    Quad* destination = m_model->GetQuadNextToThisOne(cell, direction);
    cell->StopMoving();
    m_model->MoveBlock(cell, destination);

    if (destination->GetQuadType() == QuadTypeBubble) {
        destination->SetTimer(kSpecialBlockCountdown);
    }
    // A fall goes one row at a time, so this keeps the bounce and the sound for the row where the
    // block comes to rest.
    if (direction == DirectionDown && !IsFree(*destination, DirectionDown)) {
        if (destination->GetQuadType() != QuadTypeFriendly) {
            destination->RunBounceAnimation();
        }
        AudioManager::GetInstance()->PlaySoundEffect("foodSetDown.mp3", "light");
    }
}

}  // namespace crumb
