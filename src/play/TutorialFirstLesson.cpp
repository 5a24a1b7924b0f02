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

/// How far right of the screen's middle the hand stands to point at the objective, in hand widths.
float ObjectiveHandOffset() {
    if (ZoUtils::GetAssetsSizeLoaded() == AssetsSizeLoaded::ExtraLarge) {
        return 1.75f;
    }
    if (ZoUtils::IsComputer()) {
        return 0.75f;
    }
    return ZoUtils::IsTablet() ? 1.0f : 1.5f;
}

/// How far right of the design's left edge it stands to point at the moves.
float MovesHandOffset() {
    if (ZoUtils::IsComputer()) {
        return 1.5f;
    }
    if (ZoUtils::GetAssetsSizeLoaded() == AssetsSizeLoaded::Small) {
        return 2.25f;
    }
    return ZoUtils::IsTablet() ? 2.0f : 2.5f;
}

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
    m_hand->SetRotation(-50);
    m_hand->SetPosition(VisibleArea().size.x / 2 + ObjectiveHandOffset() * m_hand->Width(), m_topUiHeight);
}

void TutorialManager::TutorialObjectiveCommentFinished() {
    ShowStep(MovesComment, TextOf("TutorialMovesText"));
    m_handCycles = 0;
    m_hand->SetPosition(MovesHandOffset() * m_hand->Width(), m_topUiHeight);
}

}  // namespace crumb
