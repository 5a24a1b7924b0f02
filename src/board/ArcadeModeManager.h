#pragma once

#include <vector>

namespace crumb {

class GameModel;

/// What the arcade needs of the controller of the falling pair.
class DropSpeedListener {
public:
    virtual void OnDropSpeedChanged() = 0;

protected:
    ~DropSpeedListener() = default;
};

enum ArcadeUpgrade : int { UpgradeAddQuadCreator, UpgradeSpeed, UpgradeColor };

/// Raises the arcade level and applies its upgrades: with the score in the endless variant, and only when the board is
/// loaded in the classic one. Levels count from 0 and are shown from 1.
class ArcadeModeManager {
public:
    ArcadeModeManager(int player, GameModel& model);

    /// Starts over, and applies the upgrades of the start level.
    void Reset();
    /// Catches up with the score. The classic variant does so only when forced.
    void ActivateNextLevel(bool force);
    void AddQuadCreators();

    /// Sets the level at which the next Reset starts.
    void SetCurrentLevel(int level) { m_startLevel = level; }
    /// The level reached.
    int GetCurrentLevel() const { return m_currentLevel; }
    int GetQuadsToMakeMonsters() const { return m_quadsToMakeMonsters; }
    void SetQuadsController(DropSpeedListener* controller) { m_quadsController = controller; }

private:
    void ApplyNextUpgrade();

    std::vector<ArcadeUpgrade> m_upgradeQueue;
    GameModel& m_model;
    int m_currentLevel = 0;
    DropSpeedListener* m_quadsController = nullptr;
    int m_startLevel = 0;
    int m_quadsToMakeMonsters = 0;
    int m_player;
};

}  // namespace crumb
