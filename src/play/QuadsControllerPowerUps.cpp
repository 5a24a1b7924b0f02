/*
 * Power-ups wait in a queue and fire one at a time, so one that is hit by another goes off after
 * it. FireNextPowerUp activates the front cell as a line, an explosion or a colour power-up;
 * sweeps and explosions hand the cells they reach to Blast, which puts further power-ups at the
 * back of the queue. The colour power-up works in two halves: it marks its victims and stops the
 * settle timer, and a scheduled callback destroys them and restarts the chain. The timer and its
 * delay are shared with the settle code, which calls in here from tick.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/AudioManager.h"
#include "foundation/Widgets.h"
#include "play/ExplosionAnimator.h"
#include "play/PlayRules.h"
#include "play/QuadsController.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

// Side of the blast square in cells. It is odd so that the square has a middle cell: halving in
// whole numbers gives a radius of 1 for 3 and 2 for 5.
constexpr int kExplosionSize = 3;
constexpr int kDoubleExplosionSize = 5;
/// The power-ups that a colour power-up of double strength makes of its victims.
constexpr int kUpgradedVictims = 3;

// Frames for which the lines stay. Each new line starts the count again for all of them.
constexpr int kLineFrames = 25;
constexpr float kLineLength = 10000;
constexpr std::uint8_t kLineAlpha = 64;

/// Sweeps and explosions stop short of the left and the bottom border.
bool IsWithinReach(const Quad* cell) {
    // Null counts as out of reach, so callers may pass on what GetQuad returned without a check of
    // their own.
    return cell && cell->GetRow() >= 1 && cell->GetColumn() >= 1;
}

}  // namespace

// The queue.

bool QuadsController::QueupPowerUpsQuadsToBeDestroyed(Quad* cell) {
    // A cell stands in the queue at most once. The false keeps Blast from counting the same
    // power-up twice towards the combo, as when a row and an explosion both cross it.
    if (std::ranges::find(m_powerUpQueue, cell) != m_powerUpQueue.end()) {
        return false;
    }
    m_powerUpQueue.push_back(cell);
    // The time given to the glow grows with the place in the queue: 1 for the first, 3 for the
    // third.
    const auto secondsToWait = static_cast<float>(m_powerUpQueue.size());
    cell->EmitGlow(cell->GetPowerUpStrength() == 1 ? "glow2.png" : "star.png", secondsToWait);
    // Only the front of the queue pulses. Later entries get their pulse in FireNextPowerUp, when
    // they move up.
    if (m_powerUpQueue.size() == 1) {
        cell->TurnOnGlowingPulse(kAboutToFireGlowPeriod);
    }
    m_settleStepDelay = delays::kPowerUpWaiting;
    return true;
}

void QuadsController::FireNextPowerUp() {
    Quad* cell = m_powerUpQueue.front();
    ActivateThisPowerUpsQuad(cell);
    // The cell holds the front while it fires, so power-ups that it hits line up behind it and
    // start to pulse below, not on being queued.
    std::erase(m_powerUpQueue, cell);
    if (m_powerUpQueue.empty()) {
        m_settleStepDelay = delays::kBlockActed;
    } else {
        m_settleStepDelay = delays::kPowerUpWaiting;
        m_powerUpQueue.front()->TurnOnGlowingPulse(kAboutToFireGlowPeriod);
    }
}

void QuadsController::ActivateThisPowerUpsQuad(Quad* cell) {
    // Blast adds one for each power-up it newly queues and each activation spends one, so a
    // power-up set off by another raises the combo when it fires, not when it is hit.
    if (m_bonusComboCount > 0) {
        --m_bonusComboCount;
        m_model->SetScoreCombo(m_model->GetScoreCombo() + 1);
    }
    const bool vertical = CoinToss();
    // Must be read before the next line puts the strength back to 1.
    const bool doubled = cell->GetPowerUpStrength() == kDoubleStrength;
    cell->SetPowerUpStrength(1);

    switch (cell->GetQuadType()) {
        case QuadTypeLinePowerUp: {
            // The lesson has promised a row.
            const bool rowOnly =
                m_model->GetCurrentLevelid() == 2 && m_tutorialManager->GetTutorialState() == ExplainLinePowerUp;
            // Double strength clears both the row and the column, single strength the one that the
            // toss chose. The lesson gets its row, and no column, whatever the toss and the
            // strength say.
            if (rowOnly || doubled || !vertical) {
                DestroyRow(cell, /*byExplosion=*/false);
            }
            if (!rowOnly && (doubled || vertical)) {
                DestroyColumn(cell, /*byExplosion=*/false);
            }
            break;
        }
        case QuadTypeExplosionPowerUp:
            // An explosion also sweeps one line, picked by the toss. The line drawn for it starts
            // the timer that later hides the explosion's sprite too.
            Sweep(cell, vertical, /*byExplosion=*/true);
            DestroyQuadsExplosion(cell, doubled ? kDoubleExplosionSize : kExplosionSize);
            break;
        case QuadTypeColorPowerUp:
            DestroyQuadsOfThisColor(cell, doubled);
            // With the timer stopped, neither the queue nor a settle step moves on while the
            // fountain plays. The return skips the destruction and the restart below, which
            // DestroyQuedUpQuadsFromP3 does later.
            m_timerDropSingleQuads = kTimerStopped;
            return;
        default:
            break;
    }
    // Sweeps and explosions pass over the power-up they start from, so it is destroyed here, last
    // and for no points.
    DestroyQuad(cell, {.points = 0});
    RestartChain();
}

/// What a power-up does to a cell in its way: it sets off another power-up, spares a friendly, and destroys the rest.
void QuadsController::Blast(Quad* cell) {
    if (cell->IsPowerUpQuad()) {
        if (QueupPowerUpsQuadsToBeDestroyed(cell)) {
            ++m_bonusComboCount;
        }
    } else if (cell->GetQuadType() != QuadTypeFriendly) {
        // Counted before the destruction, while the cell still has the type that the count depends
        // on.
        CountIfCrate(cell);
        DestroyQuad(cell, {.points = points::kBlasted});
    }
}

// Lines and explosions.

void QuadsController::Sweep(Quad* origin, bool vertical, bool byExplosion) {
    if (vertical) {
        DestroyColumn(origin, byExplosion);
    } else {
        DestroyRow(origin, byExplosion);
    }
}

void QuadsController::DestroyRow(Quad* origin, bool byExplosion) {
    IgniteSweep(origin, /*vertical=*/false, byExplosion);
    // Each direction starts at the origin, which never stops a sweep, and goes on until SweepCell
    // reports a stop. From column 4 the left run looks at 4, 3, 2 and 1, and ends at 0 at the
    // latest.
    for (const Direction direction : {DirectionLeft, DirectionRight}) {
        int column = origin->GetColumn();
        while (!HorizontalDestructionIteration(origin->GetRow(), origin->GetColumn(), column)) {
            column += ColumnStep(direction);
        }
    }
}

void QuadsController::DestroyColumn(Quad* origin, bool byExplosion) {
    IgniteSweep(origin, /*vertical=*/true, byExplosion);
    for (const Direction direction : {DirectionDown, DirectionUp}) {
        int row = origin->GetRow();
        while (!VerticalDestructionIteration(origin->GetRow(), origin->GetColumn(), row)) {
            row += RowStep(direction);
        }
    }
}

void QuadsController::IgniteSweep(Quad* origin, bool vertical, bool byExplosion) {
    AudioManager::GetInstance()->PlaySoundEffect("fire.mp3");
    DebugDrawLine(vertical ? DebugDrawLineVertical : DebugDrawLineHorizontal, origin);
    origin->EmitFireParticle(vertical);
    // An explosion scores and reports to the tutorial in DestroyQuadsExplosion, so its sweep must
    // not do so as well.
    if (!byExplosion) {
        m_model->SetScore(points::kLinePowerUp, origin);
        m_model->SetColorDestroyed(origin);
        m_tutorialManager->TutorialDestroyP1();
    }
}

bool QuadsController::HorizontalDestructionIteration(int row, int originColumn, int column) {
    return SweepCell(m_model->GetQuad(row, column), /*isOrigin=*/column == originColumn);
}

bool QuadsController::VerticalDestructionIteration(int originRow, int column, int row) {
    return SweepCell(m_model->GetQuad(row, column), /*isOrigin=*/row == originRow);
}

/// True when the sweep stops here. Only a blocked cell stops it short; it passes through other walls.
bool QuadsController::SweepCell(Quad* cell, bool isOrigin) {
    // The reach is tested first because it covers null, on which the type can't be asked.
    if (!isOrigin && (!IsWithinReach(cell) || cell->GetQuadType() == QuadTypeNone)) {
        return true;
    }
    // The origin is hit only if it is a crate. A power-up there is left to
    // ActivateThisPowerUpsQuad.
    if (!isOrigin || cell->GetQuadType() == QuadTypeCrate) {
        Blast(cell);
    }
    return false;
}

void QuadsController::DestroyQuadsExplosion(Quad* center, int size) {
    m_model->SetScore(points::kExplosionPowerUp, center);
    m_tutorialManager->TutorialDestroyP2();

    // Also the scale of the sprite, 1 or 2, so the picture grows with the square.
    const int radius = size / 2;
    Sprite& blast = *m_explosionAnimator->GetSprite();
    blast.SetScale(static_cast<float>(radius));
    blast.SetPosition(center->GetSprite()->GetPosition());
    blast.SetVisible(true);
    m_explosionAnimator->RunExplosionAnimation();

    for (int row = center->GetRow() - radius; row <= center->GetRow() + radius; ++row) {
        for (int column = center->GetColumn() - radius; column <= center->GetColumn() + radius; ++column) {
            Quad* cell = m_model->GetQuad(row, column);
            // At row 1 with a radius of 2 the loop runs over rows -1 to 3, and this test leaves 1
            // to 3.
            if (IsWithinReach(cell) && cell != center) {
                Blast(cell);
            }
        }
    }
}

// The colour power-up. It marks its victims, and destroys them when its fountain has played.

void QuadsController::DestroyQuadsOfThisColor(Quad* powerUp, bool doubled) {
    AudioManager::GetInstance()->PlaySoundEffect("bubbleX.mp3");
    m_colorBombVictims = m_model->GetAllQuadsOfThisColor(powerUp->GetQuadColor());
    // Taken out and put back at the front, the power-up is in the list exactly once, whether or
    // not the model listed it. DestroyQuedUpQuadsFromP3 needs it to come first, and
    // UpgradeSomeVictims divides by the size of the list, which this keeps above zero.
    std::erase(m_colorBombVictims, powerUp);
    m_colorBombVictims.insert(m_colorBombVictims.begin(), powerUp);
    m_model->SetScore(points::kColorPowerUp, powerUp);
    m_tutorialManager->TutorialDestroyP3();
    if (doubled) {
        UpgradeSomeVictims();
    }

    ParticleDefinition& fountain =
        AddParticles(*GetParent(), "particles_drink.plist", "circle.png", powerUp->GetSprite()->GetPosition(), /*z=*/9)
            ->Definition();
    fountain.startColor.value = ToColorF(powerUp->GetQuadRealColor());
    // The wait is half as long again as the fountain: 3 for a duration of 2.
    ScheduleOnce(&QuadsController::DestroyQuedUpQuadsFromP3, 1.5f * fountain.duration);
}

void QuadsController::UpgradeSomeVictims() {
    const int count = static_cast<int>(m_colorBombVictims.size());
    int start = std::rand() % count;
    // A start among the last three entries moves back by three, but not below 0. With 10 victims,
    // 8 becomes 5 and 6 stays.
    if (count - 1 - start < kUpgradedVictims) {
        start = std::max(start - kUpgradedVictims, 0);
    }
    int made = 0;
    // The walk wraps around and looks at each victim at most once, so it ends even if fewer than
    // three can be upgraded. The colour power-up at index 0 is passed over, being a power-up
    // itself.
    for (int step = 0; step < count && made < kUpgradedVictims; ++step) {
        Quad* victim = m_colorBombVictims[(start + step) % count];
        if (!victim->IsPowerUpQuad() && !victim->IsSpecialQuad()) {
            victim->SetQuadType(CoinToss() ? QuadTypeExplosionPowerUp : QuadTypeLinePowerUp);
            ++made;
        }
    }
}

void QuadsController::DestroyQuedUpQuadsFromP3(float /*delay*/) {
    const QuadList victims = std::exchange(m_colorBombVictims, {});
    Quad* powerUp = victims.front();
    if (powerUp->HoldsBlock()) {
        // Drawn before the blasts, because the lines go to the cells that the model still lists in
        // this colour.
        DebugDrawLine(DebugDrawLineSameColor, powerUp);
    }
    // Victims that are power-ups, the upgraded ones among them, are only queued by Blast and fire
    // in turn after the restart.
    std::for_each(victims.begin() + 1, victims.end(), [this](Quad* victim) { Blast(victim); });
    DestroyQuad(powerUp, {.points = 0});
    RestartChain();
}

// The faint lines that show what a power-up has hit.

void QuadsController::DebugDrawLine(DebugDrawLineType type, const Quad* cell) {
    const Vec2 center = cell->GetSprite()->GetPosition();
    const Color color = cell->GetQuadRealColor().WithAlpha(kLineAlpha);
    LineNode* lines = GetParent()->AddChild(LineNode::create(/*width=*/2));
    switch (type) {
        case DebugDrawLineHorizontal:
            lines->AddLine({0, center.y}, {kLineLength, center.y}, color);
            break;
        case DebugDrawLineVertical:
            lines->AddLine({center.x, kLineLength}, {center.x, 0}, color);
            break;
        case DebugDrawLineSameColor:
            for (const Quad* other : m_model->GetAllQuadsOfThisColor(cell->GetQuadColor())) {
                if (other != cell) {
                    lines->AddLine(other->GetSprite()->GetPosition(), center, color);
                }
            }
            break;
    }
    m_debugLines.push_back(lines);
    m_debugLineTimer = kLineFrames;
}

/// The explosion goes with them.
void QuadsController::RemoveDebugLines() {
    for (Node* lines : std::exchange(m_debugLines, {})) {
        lines->RemoveFromParent();
    }
    m_debugLineTimer = 0;
    m_explosionAnimator->GetSprite()->SetVisible(false);
}

}  // namespace crumb
