#include "bot/Judgement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bot/Prospects.h"

namespace crumb::bot {
namespace {

// A win that hangs on a coin toss should not outweigh everything, so these are no larger than they have to be.
constexpr float kWon = 23;
constexpr float kLost = -1000;

constexpr float kColorMoves = 0.91f;
constexpr float kBlackMoves = 6.1f;
constexpr float kCrateMoves = 2.2f;
constexpr float kFriendlyMoves = 6.6f;
constexpr float kBubbleMoves = 2.5f;
constexpr float kClearMoves = 0.77f;
constexpr float kScoreMoves = 0.0031f;
constexpr float kMonsterMoves = 6;
constexpr float kIceMoves = 2.5f;
constexpr float kChameleonMoves = 3.7f;
/// The moves that one unit of each objective takes.
constexpr std::array<float, kObjectiveKindCount> kMovesPerUnit{
    kColorMoves,    kColorMoves,  kColorMoves, kColorMoves, kColorMoves,   kBlackMoves, kCrateMoves,
    kFriendlyMoves, kBubbleMoves, kClearMoves, kScoreMoves, kMonsterMoves, kIceMoves,   kChameleonMoves};

constexpr float kPerPoint = 0.00012f;
constexpr float kPerBlock = 0.1f;
constexpr float kSetUp = 2.5f;
constexpr float kPowerUp = 0.18f;
constexpr float kPointsInBlock = 66;
constexpr float kPointsInPowerUp = 300;
constexpr float kUseOfPushedBlock = 1.5f;
constexpr float kPointsInPushedBlock = 140;
constexpr float kLeastLeft = 0.23f;
constexpr float kHeight = 1.1f;
constexpr float kHeightGrowth = 2.7f;
constexpr float kBubbleThreat = 5.5f;
constexpr float kBlackPowerUp = 0.25f;

/// What a column costs whose highest block is in this row.
constexpr std::array<float, kHighestAllowedRow + 1> kHeightCost = [] {
    std::array<float, kHighestAllowedRow + 1> costs{};
    float cost = kHeight;
    for (int row = kHighestAllowedRow; row > 0; --row, cost /= kHeightGrowth) {
        costs[row] = cost;
    }
    return costs;
}();

/// The blocks that count toward one objective, by their nearness.
class Candidates {
public:
    void Add(float nearness) { m_nearness[m_count++] = nearness; }

    float SumOfNearest(int count) {
        const auto end = m_nearness.begin() + std::min(count, m_count);
        std::nth_element(m_nearness.begin(), end, m_nearness.begin() + m_count, std::greater());
        return std::accumulate(m_nearness.begin(), end, 0.0f);
    }

private:
    std::array<float, kSpotCount> m_nearness;
    int m_count = 0;
};

/// What a look over the blocks finds.
struct Survey {
    explicit Survey(const Sketch& sketch);

    std::array<Candidates, kObjectiveKindCount> candidates;
    float blocks = 0;
    float nearness = 0;
    float powerUps = 0;
    float danger = 0;
};

Survey::Survey(const Sketch& sketch) {
    const Prospects prospects(sketch);
    for (int column = 1; column < kColumnCount - 1; ++column) {
        int top = 0;
        for (int row = kHighestAllowedRow; row > 0; --row) {
            const Cell& cell = sketch.cells[SpotAt(row, column)];
            if (!cell.IsBlock()) {
                continue;
            }
            const float near = prospects.Of(SpotAt(row, column));
            top = std::max(top, row);
            blocks += 1;
            nearness += near;
            if (cell.IsPowerUp()) {
                powerUps += 1 + near;
            } else if (const std::optional<UiObjectiveSprite> kind = ObjectiveOf(cell.type)) {
                candidates[*kind].Add(near);
            } else if (cell.color <= ColorBlack) {
                candidates[cell.color].Add(near);
            }
            // A bubble goes on rising, with all that lies on it.
            if (cell.type == QuadTypeBubble && !sketch.cells[SpotAt(top + 1, column)].IsWall()) {
                danger += kBubbleThreat * (1 - near) * kHeightCost[std::min(top + 1, kHighestAllowedRow)];
            }
        }
        danger += kHeightCost[top];
    }
}

/// The units of an objective that are neither done nor prepared.
float UnitsToGo(const Sketch& sketch, UiObjectiveSprite kind, Survey& survey) {
    const auto wanted = static_cast<float>(sketch.wanted[kind]);
    const auto pushed = static_cast<float>(sketch.pushed);
    if (kind == ObjectiveClearLevel) {
        return survey.blocks - survey.nearness;
    }
    float prepared = survey.candidates[kind].SumOfNearest(sketch.wanted[kind]);
    if (kind == ObjectiveScore) {
        prepared =
            kPointsInBlock * survey.nearness + kPointsInPowerUp * survey.powerUps + kPointsInPushedBlock * pushed;
    } else if (kind == ObjectiveBlacks) {
        prepared += kBlackPowerUp * std::min(survey.powerUps, wanted);
    } else if (kind < sketch.colorCount) {
        prepared += kUseOfPushedBlock * pushed / static_cast<float>(sketch.colorCount);
    }
    // Preparation alone never finishes the job.
    return std::max(wanted - prepared, kLeastLeft * wanted);
}

/// The objectives advance side by side, so the one that is furthest off counts most.
float MovesToGo(const Sketch& sketch, Survey& survey) {
    float squares = 0;
    for (const ObjectiveInfo& objective : kObjectives) {
        if (sketch.wanted[objective.kind] > 0) {
            const float moves = kMovesPerUnit[objective.kind] * UnitsToGo(sketch, objective.kind, survey);
            squares += moves * moves;
        }
    }
    return std::sqrt(squares);
}

}  // namespace

float Judge(const Sketch& sketch) {
    const float points = -kPerPoint * static_cast<float>(sketch.wanted[ObjectiveScore]);
    if (sketch.IsWon()) {
        return kWon + points;
    }
    if (sketch.IsTooHigh()) {
        return kLost;
    }
    Survey survey(sketch);
    const float clutter = kPerBlock * (survey.blocks - kSetUp * survey.nearness);
    return points + kPowerUp * survey.powerUps - MovesToGo(sketch, survey) - clutter - survey.danger;
}

}  // namespace crumb::bot
