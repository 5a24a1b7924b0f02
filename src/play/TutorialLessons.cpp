// The lessons of levels 2 to 14. Each shows where to drop the first pair, steps aside, and ends when the thing that it
// is about has happened.

#include "board/GameModel.h"
#include "economy/HelperKind.h"
#include "economy/Inventory.h"
#include "foundation/Widgets.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

/// The global z that shows a block in front of the dark background.
constexpr int kLiftedZ = 1;
/// The first helper's price, which the buying lesson gives to a player who cannot pay it.
constexpr int kGiftCoins = kHelpers[DeathTouch].priceStep;

// Taken by value, so the caller's list stays as it was. The order is kept and a block in both
// lists appears twice, which only repeats its lift.
QuadList Joined(QuadList first, const QuadList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The board is checked before anything is shown, so on false no step, text or ghost has changed
// yet and SetupTutorialForLevel can still skip the lesson.
bool TutorialManager::SetupDemonstration(const Lesson& lesson) {
    const std::optional<Demonstration> shown = PrepareDemonstration(lesson.firstState);
    if (!shown) {
        return false;
    }
    ShowStep(lesson.firstState, TextOf(lesson.textKey));
    SetupGenericTutorialUi(shown->highlighted, kGhostRow, shown->ghostColumn, RowY(shown->stopRow));
    return true;
}

// More than a lookup: for the bubble, the monster and the default case it rewrites the first
// subject on the board, so it must run before the lesson is shown.
std::optional<TutorialManager::Demonstration> TutorialManager::PrepareDemonstration(TutorialState state) {
    const QuadList subjects = FindSubjects(state);
    if (subjects.empty()) {
        return std::nullopt;
    }
    Quad& first = *subjects.front();
    // The stop row is the upper ghost's, so two rows up puts the lower ghost right on the block:
    // for a block in row 3 the ghosts stop in rows 5 and 4.
    const Demonstration ontoTheFirst{subjects, first.GetColumn(), first.GetRow() + 2};

    // Special blocks are given random colours; the lesson's own must be the colour of the first pair.
    switch (state) {
        case MatchFour:
            return Demonstration{subjects, kMiddleColumn, 4};
        case CrateIntro:
            return Demonstration{Joined(BlocksOf(QuadTypeCrate), subjects), 4, first.GetRow() + 2};
        // One row up instead of two, so the lower ghost ends level with the first green: with that
        // green in row 0, the ghosts stop in rows 1 and 0.
        case MatchFive:
            return Demonstration{subjects, kMiddleColumn, first.GetRow() + 1};
        case MatchLOrT:
            return Demonstration{subjects, 2, 4};
        case BubbleIntro:
            first.SetBlock(ColorRed, QuadTypeBubble);
            // Only the first bubble is recoloured, but the timer of each one is set to 0.
            for (Quad* bubble : subjects) {
                bubble->SetTimer(0);
            }
            return ontoTheFirst;
        case MonsterIntro:
            first.RemoveAnimations();
            first.SetBlock(ColorGreen, QuadTypeMonster);
            first.SetTimer(0);
            m_model->RefreshMonstersVector();
            return ontoTheFirst;
        case ChickenIntro:
            // The cell in row 1 of the middle column is lifted too, because the pair lands on it:
            // the upper ghost stops in row 3 and the lower in row 2.
            return Demonstration{Joined(subjects, {m_model->GetQuad(1, kMiddleColumn)}), kMiddleColumn, 3};
        default:
            first.SetBlock(ColorYellow, QuadTypeLinePowerUp);
            return ontoTheFirst;
    }
}

// The order counts, since PrepareDemonstration aims at the front block. An empty list makes the
// lesson be skipped.
QuadList TutorialManager::FindSubjects(TutorialState state) const {
    switch (state) {
        case MatchFour:
            return m_model->GetQuadsOfThisColor(ColorRed);
        case CrateIntro:
            // Yellow blocks alone are not enough: without a crate the list is empty, so that the
            // lesson does not speak of something the board lacks.
            return BlocksOf(QuadTypeCrate).empty() ? QuadList() : m_model->GetQuadsOfThisColor(ColorYellow);
        case MatchFive:
            return m_model->GetQuadsOfThisColor(ColorGreen);
        case MatchLOrT: {
            QuadList greens = m_model->GetQuadsOfThisColor(ColorGreen);
            // Keeps the greens left of the middle column. TutorialMatchLOrT lifts the others
            // later, for the power-up's own step.
            std::erase_if(greens, [](const Quad* quad) { return quad->GetColumn() >= kMiddleColumn; });
            return greens;
        }
        case BubbleIntro:
            return BlocksOf(QuadTypeBubble);
        case MonsterIntro:
            return BlocksOf(QuadTypeMonster);
        case ChickenIntro:
            return BlocksOf(QuadTypeFriendly);
        default:
            // Line power-ups go first, so that the front block is one of them whenever the board
            // has any.
            return Joined(BlocksOf(QuadTypeLinePowerUp), m_model->GetQuadsOfThisColor(ColorBlack));
    }
}

QuadList TutorialManager::BlocksOf(QuadType kind) const {
    return m_model->GetQuadsOfThisTypeAndColor(kind, ColorNone);
}

void TutorialManager::SetupGenericTutorialUi(const QuadList& highlighted, int ghostRow, int ghostCol, float stopY) {
    ShowDarkBackground();
    SetNextVisible(true);
    m_hand->SetVisible(true);
    m_hand->SetPosition(m_nextButton->GetPosition() - Vec2{0, m_hand->Height() / 1.5f});
    // The hand may still be turned from PointHandAt or PointHandDownAt; at 0 it points up at Next
    // from below.
    m_hand->SetRotation(0);

    // These blocks stay lifted until ShowNextTutorial or SkipButtonPressed sets the whole board's
    // global z back to 0.
    for (Quad* quad : highlighted) {
        quad->GetSprite()->SetGlobalZ(kLiftedZ);
        quad->GetLabel()->SetGlobalZ(kLiftedZ);
    }
    for (Sprite* ghost : m_ghostQuads) {
        ghost->SetGlobalZ(kLiftedZ);
    }
    SetGhostsVisible(true);
    StandGhostsAt(ghostRow, CellPosition(ghostRow, ghostCol).x);
    m_ghostsPlaced = true;
    m_ghostWaitCounter = 0;
    m_ghostStopY = stopY;
}

void TutorialManager::SetupBuyingLesson(const Lesson& lesson) {
    // A player who owns the helper needs no lesson. It is stored as done first, so that the next
    // setup of this level takes the skip path.
    if (inventory::HelperStock(HelperNumber(DeathTouch)) >= 1) {
        CompleteTutorialPerLevel(lesson.level);
        EndTutorial(/*skipped=*/true, /*notify=*/false);
        return;
    }
    ShowStep(HowToBuy, TextOf(lesson.textKey));
    SetupHowToBuyTutorial();
}

void TutorialManager::SetupHowToBuyTutorial() {
    ShowDarkBackground();
    m_hand->SetVisible(true);
    PointHandDownAt(m_howToBuyHandPosition);
    // SetupTutorialForLevel has just shown Skip, so it is hidden here, afterwards. Next is not
    // shown either; the lesson goes on through Step2HowToBuy.
    m_skipButton->SetVisible(false);
    SetGhostsVisible(false);
}

// At -170 degrees the hand is almost upside down, so it stands above the target by two thirds of
// its height: 60 up for a hand 90 high.
void TutorialManager::PointHandDownAt(Vec2 target) {
    m_hand->SetPosition(target + Vec2{0, m_hand->Height() / 1.5f});
    m_hand->SetRotation(-170);
}

void TutorialManager::Step2HowToBuy(Vec2 price) {
    // The full price is added to what the player has, not just the difference: at a price of 100,
    // a player with 30 coins ends up with 130.
    if (inventory::Coins() < kGiftCoins) {
        inventory::AddCoins(kGiftCoins);
    }
    PointHandDownAt(price);
    m_instructionLabel->SetText(TextOf("TutorialHowToBuy2Text"));
    CompleteTutorialPerLevel(m_model->GetCurrentLevelid());
}

void TutorialManager::TutorialMatch4() {
    ExplainPowerUp(QuadTypeLinePowerUp, ExplainLinePowerUp, "TutorialMatchp1Text");
}

void TutorialManager::TutorialMatch5() {
    ExplainPowerUp(QuadTypeExplosionPowerUp, ExplainExplosionPowerUp, "TutorialMatchp2Text");
}

void TutorialManager::TutorialMatchLOrT() {
    ExplainPowerUp(QuadTypeColorPowerUp, ExplainColorPowerUp, "TutorialMatchp3Text");
    for (const Quad* green : m_model->GetQuadsOfThisColor(ColorGreen)) {
        if (green->GetColumn() >= kMiddleColumn) {
            green->GetSprite()->SetGlobalZ(kLiftedZ);
        }
    }
}

// A block of this kind must be on the board already, since at(0) throws on an empty list.
void TutorialManager::ExplainPowerUp(QuadType kind, TutorialState state, const std::string& textKey) {
    // The caller has just made it.
    Quad* powerUp = BlocksOf(kind).at(0);
    const int column = powerUp->GetColumn();
    ShowStep(state, TextOf(textKey));
    SetupGenericTutorialUi({powerUp}, kGhostRow, column, RowY(powerUp->GetRow() + 2));
    for (Sprite* ghost : m_ghostQuads) {
        ghost->SetTexture(powerUp->GetFullSpriteName());
    }

    // Clears the way for the pair that is to set it off.
    for (int row = powerUp->GetRow() + 1; row < kRowCount - 1; ++row) {
        // Runs from just above the power-up to the row below the top one. Only cells that hold a
        // block are emptied and counted off, so that the model's total stays in step with the
        // board.
        if (Quad* cell = m_model->GetQuad(row, column); cell->HoldsBlock()) {
            cell->SetBlock(ColorEmpty, QuadTypeNormal);
            m_model->SetTotalQuads(-1, /*check=*/false);
        }
    }
}

// Unlike the other two, this does not end the lesson but moves it to AfterLinePowerUp, with the
// hand's cycles counted from 0 again.
void TutorialManager::TutorialDestroyP1() {
    if (m_state == ExplainLinePowerUp) {
        ShowStep(AfterLinePowerUp, TextOf("TutorialWhatp1Text"));
        m_handCycles = 0;
    }
}

void TutorialManager::TutorialDestroyP2() {
    if (m_state == ExplainExplosionPowerUp) {
        CompleteLesson();
    }
}

void TutorialManager::TutorialDestroyP3() {
    if (m_state == ExplainColorPowerUp) {
        CompleteLesson();
    }
}

// Has to be called while the cell still holds its block, as type and colour are read from it. The
// first match ends the lesson and changes the state, so further blocks of the same blast do
// nothing.
void TutorialManager::SpecialQuadDestruction(Quad* cell) {
    const QuadType kind = cell->GetQuadType();
    if ((m_state == CrateIntro && kind == QuadTypeCrate) || (m_state == BubbleIntro && kind == QuadTypeBubble) ||
        (m_state == MonsterIntro && kind == QuadTypeMonster) || (m_state == ChickenIntro && kind == QuadTypeFriendly) ||
        (m_state == ToastIntro && cell->GetQuadColor() == ColorBlack)) {
        CompleteLesson();
    }
}

void TutorialManager::CompleteLesson() {
    CompleteTutorialPerLevel(m_model->GetCurrentLevelid());
    EndTutorial(/*skipped=*/false, /*notify=*/true);
}

}  // namespace crumb
