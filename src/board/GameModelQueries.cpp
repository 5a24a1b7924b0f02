/*
 * Answers questions about the board without changing any cell. Lookups by place go through
 * GetQuad, which gives null off the grid, and searches by content go through CellsWhere, which
 * lists matching cells in the order of m_cells. The two refresh methods store such a list in the
 * model.
 */
#include <algorithm>

#include "board/GameModel.h"

namespace crumb {

Quad* GameModel::GetQuad(int row, int column) const {
    // The row is checked against the grid as built, so before there is a grid every place gives
    // null.
    const bool inside = row >= 0 && row < std::ssize(m_grid) && column >= 0 && column < kColumnCount;
    return inside ? m_grid[row][column] : nullptr;
}

Quad* GameModel::GetQuadNextToThisOne(const Quad* quad, Direction direction) const {
    return GetQuad(quad->GetRow() + RowStep(direction), quad->GetColumn() + ColumnStep(direction));
}

bool GameModel::PositionIsFreeFromOtherQuads(int row, int column, Direction direction) const {
    const Quad* next = GetQuad(row + RowStep(direction), column + ColumnStep(direction));
    // A place off the board counts as taken, so nothing can move over the edge.
    return next && next->IsFree();
}

// Lists the quad and the blocks resting on it, bottom first, if the stack has room to rise by one.
// With blocks in rows 2 to 4 and row 5 free, the quad in row 2 gives three cells; with a wall in
// row 5, or no row 5, the list is empty.
QuadList GameModel::GetConsecutiveAboveThisQuad(Quad* quad) const {
    QuadList stack{quad};
    Quad* above = GetQuadNextToThisOne(quad, DirectionUp);
    for (; above && above->HoldsBlock(); above = GetQuadNextToThisOne(above, DirectionUp)) {
        stack.push_back(above);
    }
    return above && above->IsFree() ? stack : QuadList{};
}

bool GameModel::IsAnyQuadsHigherThanAllowedHeight() const {
    return std::ranges::any_of(
        m_cells, [](const Quad* cell) { return cell->GetRow() > kHighestAllowedRow && cell->HoldsBlock(); });
}

// The list is complete before the caller sees it, so a caller may change the cells while it walks
// through them.
QuadList GameModel::CellsWhere(const std::function<bool(const Quad&)>& test) const {
    QuadList found;
    std::ranges::copy_if(m_cells, std::back_inserter(found), [&test](const Quad* cell) { return test(*cell); });
    return found;
}

QuadList GameModel::GetAllQuadsOfThisColor(QuadColors color) const {
    return CellsWhere([color](const Quad& cell) { return cell.GetQuadColor() == color; });
}

QuadList GameModel::GetQuadsOfThisColor(QuadColors color) const {
    return CellsWhere([color](const Quad& cell) { return cell.GetQuadColor() == color && !cell.IsPowerUpQuad(); });
}

QuadList GameModel::GetQuadsOfThisTypeAndColor(QuadType type, QuadColors color) const {
    return CellsWhere([type, color](const Quad& cell) {
        // ColorNone stands for any colour here, so this cannot pick out only the blocks that have
        // ColorNone.
        return cell.GetQuadType() == type && (color == ColorNone || cell.GetQuadColor() == color);
    });
}

QuadList GameModel::GetPowerupQuads() const {
    return CellsWhere(&Quad::IsPowerUpQuad);
}

Quad* GameModel::GetQuadAtThisPosition(Vec2 point) const {
    const auto found = std::ranges::find_if(
        m_cells, [point](const Quad* cell) { return cell->GetSprite()->GetBoundingBox().Contains(point); });
    return found == m_cells.end() ? nullptr : *found;
}

void GameModel::RefreshMonstersVector() {
    // The list names cells, not blocks. It goes stale when a monster's block passes to another
    // cell, and must then be built again.
    m_monsters = GetQuadsOfThisTypeAndColor(QuadTypeMonster, ColorNone);
}

void GameModel::RefreshQuadCreatorsVector() {
    m_creators = GetQuadsOfThisTypeAndColor(QuadTypeCreator, ColorNone);
}

}  // namespace crumb
