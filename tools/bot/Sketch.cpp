/*
 * Copies what the bot needs from a GameModel into a plain value, and tells whether such a board is
 * won or stacked too high. Sketch::Of turns each quad into a Cell through CellOf, then sets the
 * objectives and `isLively`, which needs the cells to be filled in first.
 */
#include "bot/Sketch.h"

#include <algorithm>

#include "board/GameModel.h"

namespace crumb::bot {
namespace {

// Any facing but '<' or '>' pushes down. From row 0 that would give a negative index, so the step
// becomes 0.
int PushStep(const Quad& creator) {
    const char facing = creator.GetSpriteDirectionFacing();
    const int step = facing == '<' ? kLeft : facing == '>' ? kRight : kDown;
    const Spot target = SpotAt(creator.GetRow(), creator.GetColumn()) + step;
    return target >= 0 ? step : 0;
}

Cell CellOf(const Quad& quad) {
    Cell cell{quad.GetQuadColor(), quad.GetQuadType(), static_cast<std::int8_t>(std::max(quad.GetTimer(), 0))};
    // Only the colour is replaced, which is what IsWall and IsFree go by; the type stays as it
    // was.
    if (quad.IsWall() || !IsInsideBorder(quad.GetRow(), quad.GetColumn())) {
        cell.color = ColorWall;
    }
    if (cell.type == QuadTypeCreator) {
        cell.step = static_cast<std::int8_t>(PushStep(quad));
    } else if (const Quad* partner = quad.GetNeighboringQuad()) {
        cell.step = static_cast<std::int8_t>(partner->GetColumn() - quad.GetColumn());
    }
    return cell;
}

bool ActsByItself(const Cell& cell) {
    return cell.type == QuadTypeBubble || cell.type == QuadTypeMonster || cell.type == QuadTypeChameleon ||
           cell.type == QuadTypeCreator;
}

}  // namespace

Sketch Sketch::Of(const GameModel& model) {
    Sketch sketch{.movesLeft = model.GetMovesLeft(), .colorCount = model.GetPossibleColors()};
    if (model.IsArcadeMode()) {
        sketch.mode = model.IsClassicArcadeMode() ? Mode::ClassicArcade : Mode::EndlessArcade;
    }
    for (const Quad* quad : model.GetCells()) {
        sketch.cells[SpotAt(quad->GetRow(), quad->GetColumn())] = CellOf(*quad);
    }
    for (const ObjectiveInfo& objective : kObjectives) {
        // With 10 asked for and 12 done this is -2, which IsWon takes as met, like 0.
        sketch.wanted[objective.kind] = model.GetObjective(objective.kind) - model.GetProgress(objective.kind);
    }
    sketch.isLively = sketch.mode != Mode::ClassicArcade && std::ranges::any_of(sketch.cells, ActsByItself);
    return sketch;
}

bool Sketch::IsWon() const {
    return mode != Mode::EndlessArcade && std::ranges::all_of(wanted, [](int count) { return count <= 0; });
}

bool Sketch::IsTooHigh() const {
    // Starts at column 0 of the first row that is too high and runs to the end of the grid. Walls
    // are no blocks, so the border does not count.
    return std::any_of(cells.begin() + SpotAt(kHighestAllowedRow + 1, 0), cells.end(), std::mem_fn(&Cell::IsBlock));
}

}  // namespace crumb::bot
