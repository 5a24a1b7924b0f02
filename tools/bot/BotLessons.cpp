/*
 * Answers the lessons that hold up play, as WaitForTurn calls FollowLesson on frames where a
 * lesson is visible. Each call does one step for the lesson's present state, so a lesson of
 * several steps is worked through over several calls. A demonstration leaves its column in
 * m_shownColumn, which PlanWay reads.
 */
#include <algorithm>

#include "bot/Bot.h"
#include "economy/HelperKind.h"
#include "economy/StoreMenuManager.h"
#include "play/TutorialManager.h"
#include "support/Player.h"

namespace crumb::bot {
namespace {

constexpr float kReadingSeconds = 1;

}  // namespace

/// Does what a lesson is waiting for, if anything.
void Bot::FollowLesson() {
    switch (m_controller.GetTutorialManager()->GetTutorialState()) {
        case SwipeLeft:
            return m_game.Stroke(Key::A);
        case SwipeRight:
            return m_game.Stroke(Key::D);
        case TapToRotate:
            return m_game.Stroke(Key::Space);
        case HowToBuy:
            return BuyFirstHelper();
        case HelperDeathTouchMode:
            return AimHelper();
        default:
            return ReadDemonstration();
    }
}

void Bot::ReadDemonstration() {
    if (!m_controller.GetDarkBg()->IsVisible()) {
        return;
    }
    m_game.Seconds(kReadingSeconds);
    const Sprite& ghost = *m_controller.GetTutorialManager()->GetGhostQuadsSprites().front();
    // The column is taken from the board cell under the first ghost. A hidden ghost, or one over
    // no cell, leaves the earlier value alone.
    if (const Quad* cell = m_model.GetQuadAtThisPosition(ghost.GetPosition()); cell && ghost.IsVisible()) {
        m_shownColumn = cell->GetColumn();
    }
    if (Player player(m_game); player.Sees("GameNextText")) {
        player.Press("GameNextText");
    }
}

/// This lesson cannot be skipped, and leads to the one use of a helper.
void Bot::BuyFirstHelper() {
    m_game.Seconds(kReadingSeconds);
    // Two calls make a purchase: the first finds the store closed and taps the helper's icon, a
    // later one finds it open and taps the label there.
    m_game.TapPicture(StoreMenuManager::GetInstance()->IsVisible() ? "IapBgLabel.png" : kHelpers[DeathTouch].icon);
}

void Bot::AimHelper() {
    m_game.Seconds(kReadingSeconds);
    const QuadList& cells = m_model.GetCells();
    // Searches from the back of the list, and taps nothing if no cell holds coloured food.
    const auto highestFood = std::find_if(cells.rbegin(), cells.rend(), std::mem_fn(&Quad::IsColoredQuad));
    if (highestFood != cells.rend()) {
        m_game.Tap(*(*highestFood)->GetSprite());
    }
}

}  // namespace crumb::bot
