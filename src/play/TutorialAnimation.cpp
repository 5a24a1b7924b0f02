// The tutorial's frame: the pop-in, the hand with its cycles, and the sliding ghosts.

#include <algorithm>

#include "board/BoardLayer.h"
#include "board/GameModel.h"
#include "engine/Engine.h"
#include "engine/platform/Graphics.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

// The hand's timer and period count in these units, so a period of 150 lasts two seconds.
constexpr float kHandUnitsPerSecond = 75;
constexpr float kLabelPulsePerSecond = 0.5f;
constexpr float kSmallHandScale = 0.8f;
constexpr float kPressedHandScale = 0.75f;
constexpr float kHandDrift = 1.5f;
constexpr float kHandDrop = 3;
constexpr float kGhostDrop = 2.5f;
constexpr int kGhostRestFrames = 50;
constexpr int kInstructionLines = 2;

bool IsComment(TutorialState state) {
    // Relies on the order in which the states are declared: one added between these two counts as
    // a comment.
    return state >= LineWarning && state <= MovesComment;
}

}  // namespace

void TutorialManager::ToggleTickState(bool on) {
    if (on) {
        Schedule(&TutorialManager::Tick);
    } else {
        Unschedule(&TutorialManager::Tick);
    }
}

void TutorialManager::ResetScale(bool countCycle) {
    if (m_initialized) {
        m_instructionLabel->SetScale(1);
        ResetHandSprite(countCycle);
    }
}

float TutorialManager::GetInstructionReach() const {
    // The text grows through the first half of the hand's cycle and shrinks back through the second.
    const float largest = 1 + kLabelPulsePerSecond * (m_handPeriod / 2) / kHandUnitsPerSecond;
    // Half the height of the two lines of text at their largest. With a period of 150 the text
    // grows for one second at 0.5 a second, to 1.5 times its size.
    return kInstructionLines * m_instructionLabel->GetFontSize() * TextStyle::kLineHeight * largest / 2;
}

void TutorialManager::Tick(float dt) {
    // The pop-in adds 0.05 a frame, and the return holds back the hand and the ghosts until full
    // size is reached.
    if (GetParent()->IsVisible() && GetScale() < 1) {
        SetScale(std::min(GetScale() + 0.05f, 1.0f));
        return;
    }
    if (IsComment(m_state)) {
        m_darkBackground->SetOpacity(m_darkBackground->GetOpacity() + 5);
    }
    // A negative timer matches neither branch and keeps the hand still.
    if (m_handTimer >= m_handPeriod) {
        EndHandCycle();
    } else if (m_handTimer >= 0) {
        AnimateHand(dt);
    }
    if (!m_ghostsPlaced) {
        PlaceGhostsBeside(1, +1);
        m_ghostsPlaced = true;
    }
    if (TutorialStateIsDemo() && m_model->GetCurrentLevelid() >= 1 && GetScale() >= 1) {
        SlideGhosts();
    }
}

void TutorialManager::EndHandCycle() {
    // Goes first, because it also counts the cycle that is tested next. Only comments,
    // AfterLinePowerUp and SwipeDown add to that count, and SwipeDown doesn't end here however
    // often it repeats.
    ResetScale(/*countCycle=*/true);
    if (m_handCycles < kCyclesToWait || m_state == SwipeDown) {
        return;
    }
    if (m_state == LineWarning) {
        TutorialLineCommentFinished();
    } else if (m_state == ObjectiveComment) {
        TutorialObjectiveCommentFinished();
    } else {
        // When a panel has taken the tutorial's place, the dark background is that panel's and stays.
        const bool darkForAPanel = !IsVisible() && m_darkBackground->IsVisible();
        if (m_state == AfterLinePowerUp) {
            CompleteTutorialPerLevel(2);
        }
        EndTutorial(/*skipped=*/false, /*notify=*/true);
        // Uses the value read before EndTutorial, so whatever that call does to the background is
        // overruled.
        m_darkBackground->SetVisible(darkForAPanel);
    }
}

void TutorialManager::AnimateHand(float dt) {
    const bool firstHalf = m_handTimer < m_handPeriod / 2;
    m_handTimer += kHandUnitsPerSecond * dt;
    m_instructionLabel->SetScale(m_instructionLabel->GetScale() + (firstHalf ? dt : -dt) * kLabelPulsePerSecond);

    // Full size and then smaller looks like a tap. In the swipes the hand moves during the first
    // half and rests in the second, until ResetHandSprite puts it back.
    if (m_state == TapToRotate || m_state == HowToBuy) {
        m_hand->SetScale(firstHalf ? 1 : kPressedHandScale);
    } else if (firstHalf && m_state <= SwipeRight) {
        m_hand->MoveBy({m_handDirectionX * kHandDrift, 0});
    } else if (firstHalf && m_state == SwipeDown) {
        m_hand->MoveBy({0, -kHandDrop});
    }
}

void TutorialManager::ResetHandSprite(bool countCycle) {
    const bool pointsAtSomething = IsComment(m_state) || m_state == AfterLinePowerUp;
    m_hand->SetScale(pointsAtSomething ? kSmallHandScale : 1);
    if (m_state == LineWarning) {
        m_hand->SetPosition(CellPosition(0, kMiddleColumn).x, RowY(kHighestAllowedRow - 0.5f));
    } else if (m_state <= SwipeDown || m_state >= HelperDeathTouchMode) {
        m_hand->SetPosition(ToBoardLayer(BoardLayer(), VisibleArea().Center()));
    }
    if (countCycle && (pointsAtSomething || m_state == SwipeDown)) {
        ++m_handCycles;
    }
    m_handTimer = 0;
}

void TutorialManager::SlideGhosts() {
    // The last ghost measures for all, since they move by equal amounts. At the stop they rest for
    // 50 frames and then stand at their starting row again, in the column of the first one.
    if (m_ghostQuads.back()->Y() > m_ghostStopY) {
        for (Sprite* ghost : m_ghostQuads) {
            ghost->MoveBy({0, -kGhostDrop});
        }
    } else if (++m_ghostWaitCounter >= kGhostRestFrames) {
        m_ghostWaitCounter = 0;
        StandGhostsAt(kGhostRow, m_ghostQuads.front()->X());
    }
}

void TutorialManager::StandGhostsAt(int row, float x) {
    for (Sprite* ghost : m_ghostQuads) {
        ghost->SetPosition(x, RowY(row++));
    }
}

void TutorialManager::PlaceGhostsBeside(int column, float direction) {
    Vec2 position = CellPosition(kGhostRow, column);
    for (Sprite* ghost : m_ghostQuads) {
        // Moved on before it is used, so the first ghost stands beside the column and not on it:
        // with the column at 100 and ghosts 40 wide they stand at 140, 180 and so on.
        position.x += direction * ghost->Width();
        ghost->SetPosition(position);
    }
}

}  // namespace crumb
