/*
 * Places, drops, moves and turns the pair that the player controls. The pair is kept apart from
 * the grid, as two blocks with their own row, column and side, until LandPair writes it there.
 * TickDrop gathers progress and asks for a step down through MoveBothQuadsAttempt, which moves
 * both blocks or neither, and lands the pair when it cannot go down. The armed flags and the drop
 * interval are shared with the touch and key handlers: EndGesture disarms and slows the drop, and
 * RotateUserControlledQuads arms again.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "play/QuadsController.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

/// A drop at this interval or a shorter one counts as the player's.
constexpr float kLongestFastInterval = 30;
// The interval grows with the speed, so a row of a fast drop takes 0.0667 s whatever the speed: at
// 100 the interval is 6.67, which progress of 100 a second reaches in that time. Up to a speed of
// about 449 the result stays within kLongestFastInterval.
constexpr float kFastIntervalPerSpeed = 0.0667f;

/// Below the lesson's text.
constexpr int kLessonSpawnRow = 9;

constexpr float kBriskEasing = 0.25f;
constexpr float kGentleEasing = 0.1f;

/// Whether the block's partner does not step into the cell that it leaves.
bool LeavesItsCellEmpty(PairSide side, Direction direction) {
    // A pair in columns 3 and 4 that steps right fills 4 and 5, so only the left block leaves an
    // empty cell, in column 3. Blocks side by side that go down, or stacked blocks that go
    // sideways, both leave theirs empty.
    switch (direction) {
        case DirectionDown:
            return side != PairSideDown;
        case DirectionRight:
            return side != PairSideRight;
        default:
            return side != PairSideLeft;
    }
}

/// The block that a turn pivots on, and whose column is the pair's.
bool IsAnchor(const Quad& block) {
    // PlacePairAtTop and TurnPair set the sides as left and right or as down and up, so exactly
    // one block of the pair qualifies.
    return block.GetSideOfPair() == PairSideLeft || block.GetSideOfPair() == PairSideDown;
}

}  // namespace

// Where the pair is.

bool QuadsController::IsPairInPlay() const {
    // The first lesson hands the player the pair before the tick has ever run, and takes it back as it ends.
    const TutorialManager& lesson = *m_tutorialManager;
    return m_pairInPlay ||
           (lesson.GetInitialized() && lesson.GetTutorialState() <= TapToRotate && m_model->GetCurrentLevelid() == 1);
}

void QuadsController::SetPairVisible(bool visible) {
    for (const Ref<Quad>& block : m_pairQuads) {
        block->GetSprite()->SetVisible(visible);
    }
}

PairPlacement QuadsController::GetPairPlacement() const {
    PairPlacement placement;
    std::ranges::transform(m_pairQuads, placement.begin(), [](const Ref<Quad>& block) {
        return BlockPlacement{block->GetRow(), block->GetColumn(), block->GetSideOfPair()};
    });
    return placement;
}

void QuadsController::SetPairPlacement(const PairPlacement& placement) {
    // Placements go by index, in the order in which GetPairPlacement lists them, so each block
    // gets its own back.
    for (std::size_t i = 0; i < placement.size(); ++i) {
        Quad& block = *m_pairQuads[i];
        block.SetRow(placement[i].row);
        block.SetColumn(placement[i].column);
        block.SetSideOfPair(placement[i].side);
        block.SetUserMoveSpeed(kBriskEasing, kGentleEasing);
        block.Respawn();
    }
}

int QuadsController::SpawnRow() const {
    return m_tutorialManager->IsVisible() ? kLessonSpawnRow : kSpawnRow;
}

void QuadsController::PlacePairAtTop(int row) {
    // The sides are set anew along with the cells, so a pair that was turned comes back lying
    // flat.
    SetPairPlacement({{{row, kSpawnColumn, PairSideLeft}, {row, kSpawnColumn + 1, PairSideRight}}});
}

void QuadsController::RespawnPairs() {
    RestartChain();
    // Otherwise lifting the finger that chose a helper's target would turn the new pair.
    m_tapRotateArmed = false;
    SetPairVisible(false);
    PlacePairAtTop(kSpawnRow);
    for (const Ref<Quad>& block : m_pairQuads) {
        block->PlaceSpriteOnBody();
    }
}

// Dropping and moving.

float QuadsController::GetDropDownQuadPairsFastSpeed() const {
    return m_model->GetPairDropDownSpeed() * kFastIntervalPerSpeed;
}

bool QuadsController::IsDroppingFast() const {
    return GetDropQuadsAtThisTime() <= kLongestFastInterval;
}

void QuadsController::OnDropSpeedChanged() {
    // The fast interval depends on the speed. Left at 6.67 while the speed went from 100 to 200,
    // it would halve the time for a row.
    if (IsDroppingFast()) {
        SetDropQuadsAtThisTime(GetDropDownQuadPairsFastSpeed());
    }
}

void QuadsController::TickDrop(float dt) {
    if (m_timerDropSingleQuads == kTimerStopped) {
        m_dropProgress += m_model->GetPairDropDownSpeed() * dt;
    }
    if (m_dropProgress >= m_dropQuadsAtThisTime) {
        MoveBothQuadsAttempt(DirectionDown, /*userDrop=*/IsDroppingFast());
        // Progress beyond the interval is dropped, so one tick takes the pair down by one row at
        // most.
        m_dropProgress = 0;
    }
}

bool QuadsController::IsFree(const Quad& block, Direction direction) const {
    return m_model->PositionIsFreeFromOtherQuads(block.GetRow(), block.GetColumn(), direction);
}

bool QuadsController::CanBothQuadsMove(Direction direction) const {
    // The falling pair is not in the grid, so the upper block does not find its own partner in the
    // way.
    return IsFree(*m_pairQuads[0], direction) && IsFree(*m_pairQuads[1], direction);
}

void QuadsController::MoveBothQuadsAttempt(Direction direction, bool userDrop) {
    // LandPair hides the pair, and until it is shown again neither the tick nor the player can
    // move it.
    if (!IsPairVisible()) {
        return;
    }
    if (CanBothQuadsMove(direction)) {
        MovePair(direction, userDrop);
        if (direction == DirectionDown) {
            FollowUpDrop(userDrop);
        } else {
            EndGesture();
        }
    } else if (direction == DirectionDown) {
        LandPair(userDrop);
        // The pair is back at the top by now, and the check below must not arm the swipe that
        // landing has disarmed.
        return;
    }
    if (userDrop && CanBothQuadsMove(DirectionDown)) {
        m_downSwipeArmed = true;
    }
}

void QuadsController::MovePair(Direction direction, bool userDrop) {
    for (const Ref<Quad>& block : m_pairQuads) {
        if (LeavesItsCellEmpty(block->GetSideOfPair(), direction)) {
            // This comes before the move, while row and column still name the cell that is being
            // left.
            ActivateGate(block->GetRow(), block->GetColumn());
        }
        block->SetUserMoveSpeed(kBriskEasing, userDrop ? kBriskEasing : kGentleEasing);
        block->MoveQuad(direction);
        // The anchor alone reports, so the lesson hears of each sideways step once.
        if (direction != DirectionDown && IsAnchor(*block)) {
            m_tutorialManager->UserControlledQuadsXMovement(block->GetColumn());
        }
    }
}

void QuadsController::FollowUpDrop(bool userDrop) {
    if (CanBothQuadsMove(DirectionDown)) {
        if (userDrop && SwipesStep()) {
            m_dropProgress = 0;
            // ControlsStepFastDrop keeps its fast interval here, so the pair goes on falling after
            // the step.
            if (GetControlsSelected() == ControlsStepDrop) {
                m_dropQuadsAtThisTime = kNormalDropInterval;
            }
        }
        return;
    }

    // Read before EndGesture, which can put the interval back to normal and so change the answer.
    const bool fastStep = IsDroppingFast();
    if (fastStep && GetControlsSelected() == ControlsFastDrop) {
        // Unless the down key is held, the pair now rests for a whole normal interval before it
        // lands, and can still be moved in that time.
        m_dropProgress = 0;
        EndGesture();
    }
    const bool playersStep = fastStep || (userDrop && SwipesStep());
    if ((playersStep || !userDrop) && m_tutorialManager->UserControlledQuadsSwipeDownAutoStop(playersStep)) {
        LandPair(userDrop);
        ToggleTickState(false);
    }
}

/// The finger has done its work: it neither turns nor drops the pair until it has moved anew.
void QuadsController::EndGesture() {
    // A held down key goes on dropping the pair, even across a step to the side.
    if (m_downKeyHeld) {
        return;
    }
    m_touchDeltaX = m_touchDeltaY = 0;
    m_tapRotateArmed = m_downSwipeArmed = false;
    m_dropQuadsAtThisTime = kNormalDropInterval;
}

/// A gate lets the pair through once, and closes behind it.
void QuadsController::ActivateGate(int row, int column) {
    Quad& cell = *m_model->GetQuad(row, column);
    if (cell.GetQuadType() == QuadTypeGate) {
        cell.SetBlock(ColorWall, QuadTypeNormal);
        cell.SetIsWall(true);
        cell.SetupBackgroundSprite();
    }
}

// Turning.

void QuadsController::RotateUserControlledQuads(const Touch* touch, bool fromTouch, bool fromKey) {
    const bool turnsBarred =
        m_tutorialManager->GetTutorialState() < TapToRotate || !IsVisible() || m_darkBackground->IsVisible();
    const bool refused = turnsBarred && (fromTouch || fromKey);
    const bool armed = m_tapRotateArmed && !(touch && IsAtPhoneEdge(touch->location));
    // The lesson hears only of turns that TurnPair has really made.
    if (!refused && armed && TurnPair() && m_tutorialManager->UserControlledQuadsRotated()) {
        ToggleTickState(true);
    }
    // Armed again even when nothing turned, so that a drag or a refused tap does not disable the
    // next one.
    m_tapRotateArmed = m_downSwipeArmed = true;
    // A key can turn the pair in the middle of a fast drop, while the end of a touch also ends the
    // drop.
    if (refused || !fromKey) {
        m_dropQuadsAtThisTime = kNormalDropInterval;
    }
}

bool QuadsController::IsAtPhoneEdge(Vec2 point) const {
    if (ZoUtils::IsComputer() || ZoUtils::IsTablet()) {
        return false;
    }
    const Vec2 origin = VisibleArea().origin;
    return point.x <= origin.x + m_edgeMarginX || point.x >= m_visibleExtent.x - m_edgeMarginX ||
           point.y <= origin.y + m_edgeMarginY || point.y >= m_visibleExtent.y - m_edgeMarginY;
}

bool QuadsController::TurnPair() {
    const bool firstIsAnchor = IsAnchor(*m_pairQuads[0]);
    Quad& anchor = *m_pairQuads[firstIsAnchor ? 0 : 1];
    Quad& other = *m_pairQuads[firstIsAnchor ? 1 : 0];

    if (anchor.GetSideOfPair() == PairSideLeft) {
        // The right block moves into the cell that the left one leaves, so only the cell above has
        // to be free. The right block is the anchor afterwards.
        if (!IsFree(anchor, DirectionUp)) {
            return false;
        }
        ActivateGate(other.GetRow(), other.GetColumn());
        anchor.SetSideOfPair(PairSideUp);
        anchor.MoveQuad(DirectionUp);
        other.SetSideOfPair(PairSideDown);
        other.MoveQuad(DirectionLeft);
        return true;
    }

    // In column 3, the lower block stays and the upper one comes down into column 4. If 4 is
    // taken, both shift left, to columns 2 and 3. If both sides are taken, the turn fails before
    // anything has moved.
    const bool needsKick = !IsFree(anchor, DirectionRight);
    if (needsKick && !IsFree(anchor, DirectionLeft)) {
        return false;
    }
    // Kicked or not, the upper block's cell is the only one that the pair leaves empty.
    ActivateGate(other.GetRow(), other.GetColumn());
    anchor.SetSideOfPair(PairSideLeft);
    other.SetSideOfPair(PairSideRight);
    other.MoveQuad(DirectionDown);
    other.MoveQuad(DirectionRight);
    if (needsKick) {
        for (const Ref<Quad>& block : m_pairQuads) {
            block->SetUserMoveSpeed(kBriskEasing, kGentleEasing);
            block->MoveQuad(DirectionLeft);
        }
    }
    return true;
}

}  // namespace crumb
