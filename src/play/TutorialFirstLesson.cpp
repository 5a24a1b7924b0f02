// Level 1: move, turn, match and drop, then a word on the height limit, the objective and the moves.

#include "board/GameModel.h"
#include "foundation/AudioManager.h"
#include "foundation/Widgets.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

/// The columns that the pair's left block has to reach.
constexpr int kLeftGoal = 2;
constexpr int kRightGoal = 7;
/// The player is given this many cycles more than usual to try a fast drop.
constexpr int kExtraCyclesToDrop = 3;

/// A key's twin speaks of the keyboard instead of the finger.
std::string ForThisVariant(const std::string& key) {
    return ZoUtils::IsComputer() ? key + "Pc" : key;
}

/// The hand that points at the objective and the moves leans left, pointing up and to the left.
constexpr float kLeaningHand = -50;
/// How far the tip stays off what it points at, as a share of the hand's length.
constexpr float kFingertipGap = 0.1f;

}  // namespace

// A retry takes the lesson up where it was.
void TutorialManager::SetupFirstLesson() {
    if (m_state <= TapToRotate) {
        m_instructionLabel->SetText(TextOf(ForThisVariant(FindLesson(1)->textKey)));
        m_hand->SetVisible(true);
    } else if (m_state <= MovesComment) {
        m_hand->SetVisible(m_state > MatchThreeColors);
    } else {
        EndTutorial(/*skipped=*/false, /*notify=*/false);
    }
}

void TutorialManager::UserControlledQuadsXMovement(int column) {
    if (m_state == SwipeLeft && column <= kLeftGoal) {
        AudioManager::FeedbackAction("success");
        ShowStep(SwipeRight, TextOf(ForThisVariant("TutorialSwipeRightText")));
        m_handDirectionX = 1;
        PlaceGhostsBeside(kRightGoal - 1, +1);
    } else if (m_state == SwipeRight && column >= kRightGoal) {
        AudioManager::FeedbackAction("success");
        ShowStep(TapToRotate, TextOf(ForThisVariant("TutorialTapToRotateText")) + (ZoUtils::IsComputer() ? "A" : ""));
        m_handDirectionX = 0;
        SetGhostsVisible(false);
    }
}

bool TutorialManager::UserControlledQuadsRotated() {
    if (m_state != TapToRotate) {
        return false;
    }
    AudioManager::FeedbackAction("success");
    ShowStep(MatchThreeColors, TextOf("TutorialMatch3ColorsText"));
    m_hand->SetVisible(false);
    return true;
}

void TutorialManager::UserControlledQuadsSetAndMatched() {
    if (m_state == MatchThreeColors) {
        m_handCycles = -kExtraCyclesToDrop;
        ShowStep(SwipeDown, TextOf(ForThisVariant("TutorialSwipeDownText")));
        m_hand->SetVisible(true);
    }
}

bool TutorialManager::UserControlledQuadsSwipeDownAutoStop(bool fromFastStep) {
    if (m_state != SwipeDown || (!fromFastStep && m_handCycles < kCyclesToWait)) {
        return false;
    }
    ShowStep(LineWarning, TextOf("TutorialLineWarningText"));
    m_handCycles = 0;
    // The tick fades it in.
    m_darkBackground->SetVisible(true);
    SetNextVisible(true);
    return true;
}

void TutorialManager::AdvanceFirstLesson(bool fromButton) {
    if (m_state == LineWarning) {
        TutorialLineCommentFinished();
    } else if (m_state == ObjectiveComment) {
        TutorialObjectiveCommentFinished();
    } else if (m_state == MovesComment) {
        CompleteTutorialPerLevel(1);
        EndTutorial(/*skipped=*/fromButton, /*notify=*/true);
    }
}

void TutorialManager::TutorialLineCommentFinished() {
    const int redsLeft = m_model->GetDestroyRedsObjective() - m_model->GetRedsDestroyed();
    ShowStep(ObjectiveComment, TextOf("TutorialObjectivePart1Text") + ZoUtils::to_string(redsLeft) +
                                   TextOf("TutorialObjectivePart2Text"));
    m_handCycles = 0;
    PointHandAt(m_commentMarks.objective);
}

void TutorialManager::TutorialObjectiveCommentFinished() {
    ShowStep(MovesComment, TextOf("TutorialMovesText"));
    m_handCycles = 0;
    PointHandAt(m_commentMarks.moves);
}

void TutorialManager::PointHandAt(const std::function<Rect()>& mark) {
    m_hand->SetRotation(kLeaningHand);
    if (!mark) {
        return;
    }
    const Rect box = mark();
    m_hand->SetPosition({});
    const Vec2 size = m_hand->GetContentSize();
    const Vec2 tip = Apply(m_hand->GetTransform(), kFingertip * size);
    const Vec2 base = Apply(m_hand->GetTransform(), Vec2(kFingertip.x, 0) * size);
    // The finger aims at the mark's right edge, high up, from below and to the right of it, where the leaning hand
    // lies clear of the mark.
    const Vec2 aim{box.Right(), box.Top() - box.size.y / 8};
    m_hand->SetPosition(aim - kFingertipGap * (tip - base) - tip);
}

}  // namespace crumb
