/*
 * Starts blocks falling, hands them from cell to cell and collects friendlies that reach the
 * floor. Cells keep their place in the grid and only their contents move: StartMoving marks a cell
 * and queues it in m_fallingQuads, and MoveBlock later passes the block on and updates the special
 * lists.
 */
#include <algorithm>

#include "board/FlyingChicken.h"
#include "board/GameModel.h"
#include "foundation/Events.h"

namespace crumb {
namespace {

constexpr int kFriendlyPoints = 100;

}  // namespace

bool GameModel::ActivateGravityOnFloatingQuads(bool activate) {
    bool anyFloats = false;
    for (Quad* cell : m_cells) {
        if (CanStartFalling(cell)) {
            if (!activate) {
                // A query stops at the first block that can fall, yet friendlies met before it
                // have been collected by then.
                return true;
            }
            anyFloats = true;
            StartMoving(cell, DirectionDown);
        } else if (cell->GetQuadType() == QuadTypeFriendly) {
            const Quad* below = GetQuadNextToThisOne(cell, DirectionDown);
            if (!below || below->IsWall()) {
                CollectFriendly(cell);
            }
        }
    }
    return anyFloats;
}

bool GameModel::ThisQuadIsFloating(const Quad* quad) const {
    return quad->HoldsBlock() && quad->GetSideOfPair() == PairSideNone && quad->HasGravity() &&
           PositionIsFreeFromOtherQuads(quad->GetRow(), quad->GetColumn(), DirectionDown);
}

bool GameModel::CanStartFalling(const Quad* cell) const {
    // In the classic arcade, joined blocks fall only together: one over a gap stays up while its
    // partner is held.
    const Quad* partner = IsClassicArcadeMode() ? cell->GetNeighboringQuad() : nullptr;
    return ThisQuadIsFloating(cell) && (!partner || ThisQuadIsFloating(partner));
}

void GameModel::StartMoving(Quad* cell, Direction direction) {
    // A second start would list the cell twice and overwrite the position where its move began.
    if (cell->GetIsFalling()) {
        return;
    }
    cell->SetIsFalling(true);
    cell->SetTrajectoryDirection(direction);
    cell->SetLastPostionBeforeFalling(cell->GetSprite()->GetPosition());
    // The direction must lead to a cell inside the grid, since the neighbour is used without a
    // null test.
    GetQuadNextToThisOne(cell, direction)->ExpectBlockFrom(cell);
    m_fallingQuads.push_back(cell);
}

void GameModel::MoveBlock(Quad* from, Quad* to) {
    to->TakeBlockFrom(*from);
    // Changes nothing unless the block was a listed bubble. Monsters are looked up afresh instead,
    // once the block is in its new cell.
    std::ranges::replace(m_bubbles, from, to);
    if (to->GetQuadType() == QuadTypeMonster) {
        RefreshMonstersVector();
    }
}

void GameModel::CollectFriendly(Quad* friendly) {
    // Raised before scoring, because the points are multiplied by it: from a combo of 1, this
    // friendly brings 200.
    ++m_scoreCombo;
    SetScore(kFriendlyPoints, friendly);
    // The points may have put an arcade creator in its place, which has taken it off the total.
    const bool stillThere = friendly->HoldsBlock();
    if (stillThere) {
        friendly->DestroyQuad();
    }
    LaunchChicken(*friendly);
    AddProgress(ObjectiveFriendlies, 1);
    // Called even with a change of 0, so that the check for an empty board still takes place.
    SetTotalQuads(stillThere ? -1 : 0, /*check=*/true);
    m_events->Dispatch(events::kFriendlyAquiredTutorial);
}

void GameModel::LaunchChicken(const Quad& friendly) {
    const Vec2 position = friendly.GetSprite()->GetPosition();
    // Reuses the first hidden chicken, so the list grows only when all of them are in flight.
    const auto resting = std::ranges::find(m_flyingChickens, false, &Node::IsVisible);
    if (resting != m_flyingChickens.end()) {
        (*resting)->Reset(position);
        return;
    }
    FlyingChicken* chicken = friendly.GetParent()->AddChild(FlyingChicken::create(), FlyingChicken::kLocalZ);
    chicken->SetPosition(position);
    m_flyingChickens.push_back(chicken);
}

}  // namespace crumb
