/*
 * Turns the score into an arcade level and spends one queued upgrade on the model for each level
 * gained. Reset picks the queue for the variant and forces the first catch-up; later calls to
 * ActivateNextLevel compare the score with the level already reached. The board, speed and colours
 * belong to the model, and the controller of the falling pair is only told when the speed changes.
 */
#include "board/ArcadeModeManager.h"

#include <array>
#include <span>

#include "board/GameModel.h"
#include "foundation/Events.h"

namespace crumb {
namespace {

constexpr int kPointsPerLevel = 2500;
constexpr float kDropSpeedStep = 25;
/// Each classic level adds a monster; beyond this many levels, two.
constexpr int kGentleClassicLevels = 10;
constexpr int kCreatorColumn = 1;

struct UpgradeRun {
    ArcadeUpgrade upgrade;
    int times;
};
// Runs are used up from the top, one upgrade a level, 18 in all. After that each endless level
// alters a random quad instead.
constexpr std::array<UpgradeRun, 6> kEndlessUpgrades{{
    {UpgradeAddQuadCreator, 2},
    {UpgradeSpeed, 3},
    {UpgradeColor, 1},
    {UpgradeSpeed, 6},
    {UpgradeColor, 1},
    {UpgradeSpeed, 5},
}};
constexpr std::array<UpgradeRun, 3> kClassicUpgrades{{
    {UpgradeSpeed, 3},
    {UpgradeColor, 1},
    {UpgradeSpeed, 11},
}};

std::vector<ArcadeUpgrade> MakeQueue(std::span<const UpgradeRun> runs) {
    std::vector<ArcadeUpgrade> queue;
    for (const UpgradeRun& run : runs) {
        queue.insert(queue.end(), run.times, run.upgrade);
    }
    return queue;
}

}  // namespace

// Reset reads the mode and the score, and may already change the model, so the model must be ready
// for use here.
ArcadeModeManager::ArcadeModeManager(int player, GameModel& model) : m_model(model), m_player(player) {
    Reset();
}

void ArcadeModeManager::Reset() {
    const bool classic = m_model.GetClassicArcadeMode();
    m_upgradeQueue = classic ? MakeQueue(kClassicUpgrades) : MakeQueue(kEndlessUpgrades);
    m_currentLevel = 0;
    m_quadsToMakeMonsters = classic ? 1 : 0;
    ActivateNextLevel(/*force=*/true);
}

void ArcadeModeManager::ActivateNextLevel(bool force) {
    const bool classic = m_model.GetClassicArcadeMode();
    // The level due less the level reached. With a score of 6000, a start level of 2 and level 3
    // reached, that is 2 + 2 - 3 = 1. A result below zero changes nothing, so the level never
    // falls here.
    const int levelsGained = m_model.GetScore() / kPointsPerLevel + m_startLevel - m_currentLevel;
    if ((classic && !force) || levelsGained <= 0) {
        return;
    }
    m_currentLevel += levelsGained;
    for (int gained = 0; gained < levelsGained; ++gained) {
        if (classic) {
            // This counts the levels gained in this one call. Starting at level 12 with no score
            // gives 1 from Reset, 10 for the first ten levels and 4 for the last two: 15.
            m_quadsToMakeMonsters += gained < kGentleClassicLevels ? 1 : 2;
        }
        if (!m_upgradeQueue.empty()) {
            ApplyNextUpgrade();
        } else if (!classic) {
            m_model.AlterRandomQuad(/*classic=*/false);
        }
    }
    // In the arcade the moves label shows the level.
    SendEvent(events::kUpdateMovesLabel, JoinPair(m_currentLevel + 1, m_player));
}

void ArcadeModeManager::ApplyNextUpgrade() {
    const ArcadeUpgrade upgrade = m_upgradeQueue.front();
    m_upgradeQueue.erase(m_upgradeQueue.begin());
    switch (upgrade) {
        case UpgradeAddQuadCreator:
            AddQuadCreators();
            break;
        case UpgradeSpeed:
            m_model.SetPairDropDownSpeed(m_model.GetPairDropDownSpeed() + kDropSpeedStep);
            // No controller is set during construction, when Reset may already apply speed
            // upgrades.
            if (m_quadsController) {
                m_quadsController->OnDropSpeedChanged();
            }
            break;
        case UpgradeColor:
            m_model.SetPossibleColors(m_model.GetPossibleColors() + 1);
            break;
    }
}

// Climbs the column past the creators already there, so that a new one goes above them. If the
// climb runs out of cells, nothing is placed.
void ArcadeModeManager::AddQuadCreators() {
    Quad* cell = m_model.GetQuad(1, kCreatorColumn);
    while (cell && cell->GetQuadType() == QuadTypeCreator) {
        cell = m_model.GetQuadNextToThisOne(cell, DirectionUp);
    }
    if (cell) {
        m_model.PlaceCreator(cell);
    }
}

}  // namespace crumb
