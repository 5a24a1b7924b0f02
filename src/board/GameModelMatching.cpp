/*
 * Finds runs of equal colour and sorts their cells into groups. GetAndPairUpMatchingQuads drives
 * it: CheckConsecutiveMatch lists the runs through each block, the cells get a group id,
 * MergeCrossingRuns joins runs that cross, and GroupById turns the ids into lists. The ids are
 * kept on the quads themselves, so they must be given out before they are merged, and merged
 * before they are read.
 */
#include <algorithm>

#include "board/GameModel.h"

namespace crumb {
namespace {

/// The two ways along a row, and along a column.
constexpr std::array<Direction, 2> kAxes[] = {{DirectionLeft, DirectionRight}, {DirectionUp, DirectionDown}};

/// Groups the food by id, in the order of each group's first member.
std::vector<MatchGroup> GroupById(const QuadList& quads) {
    std::vector<MatchGroup> groups;
    for (Quad* quad : quads) {
        // Runs are found by colour alone, so neighbouring crates, which share ColorNone, form runs
        // too. They drop out here.
        if (!quad->IsColoredQuad()) {
            continue;
        }
        const auto group = std::ranges::find(groups, quad->GetMatchingPairId(),
                                             [](const MatchGroup& members) { return members[0]->GetMatchingPairId(); });
        if (group == groups.end()) {
            groups.push_back({quad});
        } else {
            group->push_back(quad);
        }
    }
    return groups;
}

}  // namespace

int GameModel::CountSameColor(const Quad& from, Direction direction) const {
    int count = 0;
    for (const Quad* next = GetQuadNextToThisOne(&from, direction); next && next->GetQuadColor() == from.GetQuadColor();
         next = GetQuadNextToThisOne(next, direction)) {
        ++count;
    }
    return count;
}

QuadList GameModel::CheckConsecutiveMatch(int row, int column) const {
    Quad* cell = m_grid[row][column];
    QuadList runs;
    for (const auto& axis : kAxes) {
        // The 1 is the cell itself, which CountSameColor leaves out: one equal neighbour on each
        // side gives a run of 3.
        if (1 + CountSameColor(*cell, axis[0]) + CountSameColor(*cell, axis[1]) < kShortestRun) {
            continue;
        }
        runs.push_back(cell);
        for (const Direction direction : axis) {
            const int length = CountSameColor(*cell, direction);
            for (int step = 1; step <= length; ++step) {
                runs.push_back(m_grid[row + step * RowStep(direction)][column + step * ColumnStep(direction)]);
            }
        }
    }
    return runs;
}

std::vector<MatchGroup> GameModel::GetAndPairUpMatchingQuads(const QuadList& through) const {
    QuadList collected;
    int id = 0;
    for (const Quad* cell : through) {
        if (!cell->HoldsBlock()) {
            continue;
        }
        ++id;
        for (Quad* member : CheckConsecutiveMatch(cell->GetRow(), cell->GetColumn())) {
            // A cell keeps the id of the first run that reached it. This also drops the second
            // mention of a cell that has a run on both axes.
            if (std::ranges::find(collected, member) == collected.end()) {
                member->SetMatchingPairId(id);
                collected.push_back(member);
            }
        }
    }
    MergeCrossingRuns(collected);
    return GroupById(collected);
}

void GameModel::MergeCrossingRuns(const QuadList& collected) const {
    for (const Quad* quad : collected) {
        const int id = quad->GetMatchingPairId();
        QuadList crossing = CheckConsecutiveMatch(quad->GetRow(), quad->GetColumn());
        std::erase_if(crossing, [id](const Quad* other) { return other->GetMatchingPairId() == id; });
        // The shared cell already has this id, so a crossing run shows up one short. In an L of
        // five, the row gets id 1 and the other two cells of the column a later id; at the corner
        // those 2 remain, which is enough to give them id 1 as well.
        if (std::ssize(crossing) >= kShortestRun - 1) {
            for (Quad* other : crossing) {
                other->SetMatchingPairId(id);
            }
        }
    }
}

}  // namespace crumb
