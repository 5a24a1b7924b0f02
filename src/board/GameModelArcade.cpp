#include <algorithm>
#include <cstdlib>

#include "board/GameModel.h"

namespace crumb {
namespace {

constexpr int kHighestMonsterRow = 7;
constexpr int kLastMonsterColumn = kColumnCount - 2;

/// The rows of food that the highest start levels add to the board, in the order of their filling.
struct ExtraRow {
    int row;
    int fromLevel;
};
constexpr ExtraRow kExtraRows[] = {{4, 17}, {6, 19}, {5, 18}};
/// The line of the level file whose length is taken as the board's width.
constexpr std::size_t kWidthLine = 4;

}  // namespace

void GameModel::SetUpArcadeBoard() {
    m_arcade->Reset();
    for (const ExtraRow& extra : kExtraRows) {
        if (m_arcade->GetCurrentLevel() >= extra.fromLevel) {
            FillArcadeRow(extra.row);
        }
    }
    if (m_isClassic) {
        AlterRandomQuad(/*classic=*/true);
    }
    RandomizeColorOfAllQuads();
}

void GameModel::FillArcadeRow(int row) {
    const std::size_t width = m_levelText.size() > kWidthLine ? m_levelText[kWidthLine].size() : 0;
    for (std::size_t column = 1; column + 1 < std::min<std::size_t>(width, kColumnCount); ++column) {
        Quad& cell = *m_grid[row][column];
        if (!cell.IsWall() && !cell.IsSpecialQuad()) {
            cell.RandomizeColor(m_possibleColors);
        }
    }
}

void GameModel::AlterRandomQuad(bool classic) {
    const int first = classic ? 1 : 2;
    QuadList candidates = CellsWhere([first](const Quad& cell) {
        return cell.IsColoredQuad() && cell.GetQuadType() == QuadTypeNormal && cell.GetRow() >= first &&
               cell.GetRow() <= kHighestMonsterRow && cell.GetColumn() >= first &&
               cell.GetColumn() <= kLastMonsterColumn;
    });
    const int wanted = classic ? m_arcade->GetQuadsToMakeMonsters() : m_monsters.empty() ? 1 : 0;
    for (int made = 0; made < wanted && !candidates.empty(); ++made) {
        Quad* monster = candidates[std::rand() % candidates.size()];
        std::erase(candidates, monster);
        monster->SetBlock(monster->GetQuadColor(), QuadTypeMonster);
        m_monsters.push_back(monster);
        if (classic) {
            ++m_objectives[ObjectiveMonsters];
        } else {
            monster->EmitGlow("star.png", /*life=*/1);
        }
    }
}

void GameModel::PlaceCreator(Quad* cell) {
    // A level-up comes in the middle of play: a block may be on its way out of the cell, or into it.
    for (Quad* mover : {cell, GetQuadNextToThisOne(cell, DirectionUp)}) {
        if (std::erase(m_fallingQuads, mover) > 0) {
            mover->StopMoving();
        }
    }
    if (cell->HoldsBlock()) {
        --m_totalQuads;
    }
    std::erase(m_bubbles, cell);
    std::erase(m_monsters, cell);

    cell->Reset();
    cell->SetIsWall(true);
    cell->SetBlock(ColorEmpty, QuadTypeCreator);
    RefreshQuadCreatorsVector();
}

}  // namespace crumb
