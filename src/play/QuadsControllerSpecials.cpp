/*
 * Chameleons, monsters, bubbles and creators act here while the board settles. The first three
 * share the idea of a countdown per block, which is set anew when the block acts. A monster only
 * chooses its meal in StartMeal; AnimateMeal then draws it in frame by frame through
 * m_quadBeingEaten and destroys it at the end. Creators push once nothing else is left to settle,
 * and m_creatorQuadsInMotion carries the pushed blocks from cell to cell until they are stopped.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/AudioManager.h"
#include "play/PlayRules.h"
#include "play/QuadsController.h"

namespace crumb {
namespace {

// A meal moves into the monster's mouth and shrinks, by this much a frame.
constexpr float kMealSpeed = 1.5f;
// From full size down to the swallowed scale takes 0.5 / 0.025 = 20 frames, in which the meal
// moves by 30.
constexpr float kMealShrinkage = 0.025f;
constexpr float kSwallowedScale = 0.5f;

/// More than fill a board. Creators in step can match each other's food for ever, and the player must get a turn.
constexpr int kMostPushesInAChain = 150;

void CountDown(Quad& block) {
    block.SetTimer(block.GetTimer() - 1);
}

bool IsEdible(const Quad* cell) {
    return cell && cell->HoldsBlock() && cell->GetQuadType() != QuadTypeMonster &&
           cell->GetQuadType() != QuadTypeFriendly;
}

Direction Opposite(Direction direction) {
    // Needs each direction's value to be its place in kDirections, with opposites two places
    // apart.
    return kDirections[(direction + 2) % kDirections.size()];
}

/// None for a creator that faces the border.
std::optional<Direction> PushDirection(const Quad& creator) {
    const char facing = creator.GetSpriteDirectionFacing();
    // Index 0 is border on the left and at the bottom: a creator at column 2 may still push into
    // 1, but one at 1 may not push into 0. On the right the last column can still be filled.
    if (facing == '<' && creator.GetColumn() > 1) {
        return DirectionLeft;
    }
    if (facing == '>' && creator.GetColumn() < kColumnCount - 1) {
        return DirectionRight;
    }
    return facing == 'v' && creator.GetRow() > 1 ? std::optional(DirectionDown) : std::nullopt;
}

}  // namespace

// A landing counts each special block's timer down; the block acts in a settle step once its timer has run out.

bool QuadsController::ActivateChameleon(bool landing) {
    for (Quad* chameleon : m_model->GetQuadsOfThisTypeAndColor(QuadTypeChameleon, ColorNone)) {
        // One change a call. Other chameleons that are due wait for later settle steps, and the
        // new countdown keeps this one from being picked again at once.
        if (chameleon->GetTimer() <= 0) {
            chameleon->SetTimer(kSpecialBlockCountdown);
            chameleon->RunBounceAnimation();
            chameleon->RandomizeColor(m_model->GetPossibleColors(), {.withEffect = true});
            return true;
        }
        if (landing) {
            CountDown(*chameleon);
        }
    }
    return false;
}

bool QuadsController::ActivateMonster(bool landing) {
    if (m_model->IsClassicArcadeMode()) {
        return false;
    }
    for (Quad* monster : m_model->GetQuadsMonsters()) {
        const Direction whim = kDirections[std::rand() % kDirections.size()];
        if (landing) {
            CountDown(*monster);
        } else if (monster->GetTimer() <= 0) {
            // Set even if no meal is found, so a monster with nothing to eat waits a whole
            // countdown before it tries again.
            monster->SetTimer(kSpecialBlockCountdown);
            m_settleStepDelay = delays::kBlockActed;
            // The random direction goes first and all four follow, so a meal on any side is found
            // even when the first guess fails.
            for (const Direction direction : {whim, DirectionDown, DirectionLeft, DirectionUp, DirectionRight}) {
                if (StartMeal(monster, direction)) {
                    // One meal at a time, as m_quadBeingEaten holds a single cell.
                    return true;
                }
            }
        }
    }
    return false;
}

bool QuadsController::StartMeal(Quad* monster, Direction direction) {
    Quad* meal = m_model->GetQuadNextToThisOne(monster, direction);
    if (!IsEdible(meal)) {
        return false;
    }
    m_quadBeingEaten = meal;
    m_settleStepDelay = delays::kMonsterEating;
    meal->SetIsFalling(true);
    // The meal travels against the monster's gaze: one that bites to the left draws its food to
    // the right.
    meal->SetTrajectoryDirection(Opposite(direction));
    meal->GetSprite()->SetLocalZ(2);
    monster->SetSpriteDirection(direction);
    monster->RunAnimation(/*delayPerFrame=*/0.05f);
    return true;
}

void QuadsController::AnimateMeal() {
    Quad* meal = m_quadBeingEaten;
    Sprite* food = meal->GetSprite();
    if (food->GetScaleX() != food->GetScaleY()) {
        food->SetScale(1);  // caught in a bounce
    }
    // With ice the overlay moves and shrinks, and the block's own sprite stays where it is.
    Sprite* morsel = meal->GetQuadType() == QuadTypeIce && meal->GetExtraSprite() ? meal->GetExtraSprite() : food;
    const Direction toMouth = meal->GetTrajectoryDirection();
    morsel->MoveBy(Vec2(ColumnStep(toMouth), RowStep(toMouth)) * kMealSpeed);
    // Half a step of tolerance. After 20 steps rounding may leave the scale a little above 0.5,
    // and a plain comparison would then shrink it once more.
    if (morsel->GetScale() - kMealShrinkage / 2 > kSwallowedScale) {
        morsel->SetScale(morsel->GetScale() - kMealShrinkage);
        return;
    }

    m_quadBeingEaten = nullptr;
    AudioManager::GetInstance()->PlaySoundEffect(CoinToss() ? "monster_bite3.mp3" : "monster_bite2.mp3");
    // The special block is removed here, with ice and chameleons left out, which is why
    // DestroyQuad below is told not to do it.
    m_model->RemoveThisSpecialQuad(meal, /*alsoIceAndChameleon=*/false);
    CountIfCrate(meal);
    DestroyQuad(meal, {.points = 0, .removeSpecial = false});
    meal->StopMoving();
}

void QuadsController::MoveBubbleQuads(bool landing) {
    for (Quad* bubble : m_model->GetQuadsBubble()) {
        if (bubble->GetTimer() <= 0) {
            m_settleStepDelay = delays::kBlockActed;
            if (!landing) {
                LiftStack(bubble);
            }
        } else if (landing) {
            CountDown(*bubble);
        }
    }
    m_model->RefreshMonstersVector();
}

void QuadsController::LiftStack(Quad* bubble) {
    // From the top, so that each block has left its cell when the one below arrives.
    QuadList stack = m_model->GetConsecutiveAboveThisQuad(bubble);
    std::ranges::reverse(stack);
    for (Quad* block : stack) {
        if (block->GetQuadType() == QuadTypeBubble && !block->GetIsFalling()) {
            AudioManager::GetInstance()->PlaySoundEffect("bubbleMoveUp.mp3");
        }
        m_model->StartMoving(block, DirectionUp);
    }
    // Without a new countdown the bubble would still be due in the next step. FinishMove sets it
    // once more in the cell that the bubble reaches.
    bubble->SetTimer(kSpecialBlockCountdown);
}

bool QuadsController::CreateQuadsFromQuadsCreator() {
    // Counts rounds in which something was pushed, not blocks. At the limit the false makes
    // EndChain give the pair back.
    if (m_pushesThisChain >= kMostPushesInAChain) {
        return false;
    }
    for (Quad* creator : m_model->GetQuadsCreator()) {
        PushFromCreator(creator);
    }
    // No creator had a free cell to push into, so EndChain goes on to return the pair.
    if (m_creatorQuadsInMotion.empty()) {
        return false;
    }
    ++m_pushesThisChain;
    RestartChain();
    m_settleStepDelay = delays::kHurried;
    SetPairVisible(false);
    return true;
}

void QuadsController::PushFromCreator(Quad* creator) {
    const std::optional<Direction> direction = PushDirection(*creator);
    Quad* target = direction ? m_model->GetQuadNextToThisOne(creator, *direction) : nullptr;
    if (!target || !target->IsFree() || target->GetQuadType() != QuadTypeNormal) {
        return;
    }
    AudioManager::GetInstance()->PlaySoundEffect("Conveir.mp3");
    DrawPushedBlock(*creator, *target);
    // Remembered after the draw, so the next block from this creator gets another colour.
    creator->SetLastQuadColorSpawned(target->GetQuadColor());
    target->SetTrajectoryDirection(*direction);
    m_creatorQuadsInMotion.push_back(target);
    m_model->SetTotalQuads(1, /*check=*/true);
}

void QuadsController::DrawPushedBlock(const Quad& creator, Quad& target) {
    const auto freshColor = [&](bool allowBlack) {
        QuadColors color;
        // Draws until the colour differs from the creator's last one, so there must be at least
        // two to choose from.
        do {
            color = RandomColor(m_model->GetPossibleColors(), allowBlack);
        } while (color == creator.GetLastQuadColorSpawned());
        return color;
    };

    // Only a creator that faces right in arcade mode gives surprises, and only its plain blocks
    // may be black.
    const bool hasSurprises = m_model->IsArcadeMode() && creator.GetSpriteDirectionFacing() == '>';
    if (!hasSurprises || !RareChance()) {
        target.SetQuadColor(freshColor(/*allowBlack=*/hasSurprises));
        return;
    }
    constexpr std::array kSurprises{QuadTypeFriendly, QuadTypeMonster, QuadTypeCrate};
    const QuadType type = kSurprises[std::rand() % kSurprises.size()];
    // Of the three surprises only the monster has a colour.
    target.SetBlock(type == QuadTypeMonster ? freshColor(/*allowBlack=*/false) : ColorNone, type);
    target.SetTimer(kSpecialBlockCountdown);
    m_model->RefreshMonstersVector();
}

/// Each pushed block slides on by one cell, until something stops it and gravity takes over.
void QuadsController::MoveQuadsCreatedFromQuadCreators() {
    // tick calls this on each frame while blocks slide, and the timer spaces out the hops.
    if (m_timerDropSingleQuads < delays::kHurried) {
        return;
    }
    // The list is emptied into the loop and refilled with the blocks that could move. Once none
    // could, it stays empty and tick turns to settle steps again.
    for (Quad* cell : std::exchange(m_creatorQuadsInMotion, {})) {
        const Direction direction = cell->GetTrajectoryDirection();
        cell->SetTrajectoryDirection(DirectionDown);
        if (IsFree(*cell, direction)) {
            Quad* next = m_model->GetQuadNextToThisOne(cell, direction);
            m_model->MoveBlock(cell, next);
            next->SetTrajectoryDirection(direction);
            m_creatorQuadsInMotion.push_back(next);
        }
    }
    RestartChain();
}

}  // namespace crumb
