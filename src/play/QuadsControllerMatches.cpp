/*
 * Destroys matched blocks, scores and counts them, and turns long matches into power-ups.
 * PairUpAndDestroyMatchingQuads gets the groups that run through the given cells from the model
 * and handles them one after another. Power-ups in a group are queued; in a long match without
 * one, the first cell may become a power-up instead. What does not stay goes through DestroyQuad,
 * which counts a block before it clears the cell, because the counters read the type from the
 * cell.
 */
#include <algorithm>

#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "play/PlayRules.h"
#include "play/QuadsController.h"
#include "play/TutorialManager.h"

namespace crumb {

/// What a match of four or more earns, and the lesson that waits for it.
struct MatchReward {
    QuadType powerUp;
    int points;
    TutorialState lesson;
    void (TutorialManager::*explain)();
};

namespace {

constexpr MatchReward kForFour{QuadTypeLinePowerUp, points::kLinePowerUp, MatchFour, &TutorialManager::TutorialMatch4};
constexpr MatchReward kForStraightFive{QuadTypeExplosionPowerUp, points::kExplosionPowerUp, MatchFive,
                                       &TutorialManager::TutorialMatch5};
constexpr MatchReward kForBentFive{QuadTypeColorPowerUp, points::kColorPowerUp, MatchLOrT,
                                   &TutorialManager::TutorialMatchLOrT};

const MatchReward* RewardFor(const MatchGroup& group) {
    // Three or fewer earn nothing, and an empty group leaves here before group[0] is read.
    if (group.size() <= 4) {
        return group.size() == 4 ? &kForFour : nullptr;
    }
    const auto allShare = [&group](int (Quad::*coordinate)() const) {
        return std::ranges::count(group, (group[0]->*coordinate)(), coordinate) == std::ssize(group);
    };
    // Five cells in row 3, columns 1 to 5, all have the first one's row, so they are straight. An
    // L of three in row 3 and two more in column 1 has at most three in either line, so it is
    // bent.
    return allShare(&Quad::GetRow) || allShare(&Quad::GetColumn) ? &kForStraightFive : &kForBentFive;
}

}  // namespace

void QuadsController::DestroyQuad(Quad* cell, const Destruction& how) {
    // A cell without a block neither scores nor counts, so callers need not check for one first.
    if (!cell->HoldsBlock()) {
        return;
    }
    m_settleStepDelay = delays::kBlockActed;
    m_model->SetScore(cell->IsSpecialQuad() ? 2 * how.points : how.points, cell);
    if (how.cratesNextToIt) {
        DestroyCratesNextToThisQuad(cell);
    }
    // Those points may have raised the arcade level, and put a creator here.
    if (!cell->HoldsBlock()) {
        return;
    }

    // Kept from before the cell is cleared, for the shake and for the total below.
    const QuadType type = cell->GetQuadType();
    CountDestroyed(cell, how);
    SendEvent(events::kScreenShake, type == QuadTypeExplosionPowerUp ? kHeavyShake : kLightShake);
    m_tutorialManager->SpecialQuadDestruction(cell);
    cell->DestroyQuad();
    // Breaking the ice leaves the food in place, so the board holds as many blocks as before.
    if (type != QuadTypeIce) {
        m_model->SetTotalQuads(-1, /*check=*/true);
    }
    m_tutorialManager->UserControlledQuadsSetAndMatched();
}

void QuadsController::CountDestroyed(Quad* cell, const Destruction& how) {
    if (how.removeSpecial) {
        m_model->RemoveThisSpecialQuad(cell, /*alsoIceAndChameleon=*/false);
    }
    if (how.countCrate) {
        CountIfCrate(cell);
    }
    // The food under ice survives, and counts when it is hit again.
    if (cell->GetQuadType() == QuadTypeIce) {
        m_model->SetIceDestroyed(1);
        return;
    }
    if (how.countColour) {
        m_model->SetColorDestroyed(cell);
    }
    if (cell->GetQuadType() == QuadTypeChameleon) {
        m_model->SetChameleonDestroyed(1);
    }
}

void QuadsController::CountIfCrate(const Quad* cell) {
    if (cell->GetQuadType() == QuadTypeCrate) {
        m_model->SetCratesDestroyed(1);
    }
}

void QuadsController::DestroyCratesNextToThisQuad(const Quad* cell) {
    for (const Direction direction : {DirectionLeft, DirectionRight, DirectionDown, DirectionUp}) {
        Quad* neighbour = m_model->GetQuadNextToThisOne(cell, direction);
        if (neighbour && neighbour->GetQuadType() == QuadTypeCrate) {
            // Counted here, which is why the call below does not ask for countCrate as well.
            m_model->SetCratesDestroyed(1);
            DestroyQuad(neighbour, {.points = points::kMatched});
        }
    }
}

bool QuadsController::PairUpAndDestroyMatchingQuads(const QuadList& through) {
    const std::vector<MatchGroup> groups = m_model->GetAndPairUpMatchingQuads(through);
    // The combo rises for all the groups before the first is destroyed: from 1, with two groups,
    // it is already 3 when the first one goes.
    m_model->SetScoreCombo(m_model->GetScoreCombo() + static_cast<int>(groups.size()));
    for (const MatchGroup& group : groups) {
        CreateOrActivatePowerUpsQuadsAndDestroyNormalQuads(group);
    }
    return !groups.empty();
}

void QuadsController::CreateOrActivatePowerUpsQuadsAndDestroyNormalQuads(MatchGroup group) {
    // An earlier group's points may have put an arcade creator in a member's place.
    std::erase_if(group, [](const Quad* member) { return !member->HoldsBlock(); });
    const int powerUps = static_cast<int>(std::ranges::count_if(group, &Quad::IsPowerUpQuad));

    // Each power-up strikes the plain members once more, which tells on ice.
    for (Quad* member : group) {
        // With one power-up, a member under ice loses the ice here and the food in the loop below.
        // With two power-ups it is struck twice here and once below.
        for (int hit = 0; hit < powerUps && !member->IsPowerUpQuad(); ++hit) {
            DestroyQuad(member, {.points = points::kMatched, .cratesNextToIt = true});
        }
    }

    // Chosen after the erasure above, so a match of five that has lost a member earns what four
    // do.
    const MatchReward* reward = powerUps == 0 ? RewardFor(group) : nullptr;
    for (Quad* member : group) {
        member->SetMatchingPairId(-1);
        // Added once for each member: a group of four with two power-ups adds 4, and one with a
        // single power-up adds nothing.
        m_bonusComboCount += std::max(powerUps - 1, 0);
        bool stays = false;
        if (member->IsPowerUpQuad()) {
            if (powerUps > 1) {
                member->SetPowerUpStrength(kDoubleStrength);
            }
            stays = QueupPowerUpsQuadsToBeDestroyed(member);
        } else if (reward && RewardLongMatch(group[0], *reward)) {
            stays = true;
            // One power-up for each group: the first member has become it, and the rest are
            // destroyed.
            reward = nullptr;
        }
        if (!stays) {
            DestroyQuad(member, {.points = points::kMatched});
        }
        // Members that stay on the board break the crates beside them too.
        DestroyCratesNextToThisQuad(member);
    }
}

/// Whether the cell has become a power-up. Classic arcade has none, and pays the points for every member instead.
bool QuadsController::RewardLongMatch(Quad* cell, const MatchReward& reward) {
    // A cell that becomes a power-up does not go on to DestroyQuad, so this is done here, before
    // Reset changes the cell.
    m_model->RemoveThisSpecialQuad(cell, /*alsoIceAndChameleon=*/true);
    const bool makesPowerUp = !m_model->IsClassicArcadeMode();
    if (makesPowerUp) {
        AudioManager::GetInstance()->PlaySoundEffect("powerUp.mp3");
        cell->Reset();
        cell->SetQuadType(reward.powerUp);
        cell->EmitGlow("star.png", /*life=*/0.75f);
    }
    m_model->SetScore(reward.points, cell);
    if (m_tutorialManager->GetTutorialState() == reward.lesson) {
        ExplainNewPowerUp(reward);
    }
    return makesPowerUp;
}

/// Play stops for the explanation, and the next pairs have the colour that sets the power-up off.
void QuadsController::ExplainNewPowerUp(const MatchReward& reward) {
    (m_tutorialManager->*reward.explain)();
    ToggleTickState(false);
    // The list can be empty, as classic arcade makes no power-up; the pair then keeps the colours
    // it has.
    const QuadList made = m_model->GetQuadsOfThisTypeAndColor(reward.powerUp, ColorNone);
    if (!made.empty()) {
        const QuadColors color = made.front()->GetQuadColor();
        SetPairColors({color, color});
        SetNextColoredQuad(color, color);
    }
}

}  // namespace crumb
