#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ArcadeModeManager.h"
#include "board/Objectives.h"
#include "board/Quad.h"
#include "foundation/ZoUtils.h"

namespace crumb {

class FlyingChicken;

using QuadList = std::vector<Quad*>;
/// Indexed by row, then by column.
using QuadGrid = std::vector<QuadList>;
/// A run of one food colour, or runs that cross.
using MatchGroup = QuadList;

/// One player's board and how the level stands. The cells belong to the layer that they are shown on.
class GameModel {
public:
    static constexpr int kNoLevel = -1;
    static constexpr float kBaseDropSpeed = 75;
    /// For ChangeQuadsSpriteId.
    static constexpr int kNextFoodStyle = -1;

    explicit GameModel(int player);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    int GetPlayerNumber() const { return m_player; }
    /// The engine's, until another is set.
    void SetEventDispatcher(EventDispatcher* dispatcher) { m_events = dispatcher; }

    // The grid and its look (GameModel.cpp).

    /// Builds the grid on the layer. `preload` loads the pictures that all boards share.
    const QuadGrid& InitQuads(Node& layer, b2World& world, bool preload);
    /// Takes the cells and the chickens out of the scene and the world, and leaves the grid without rows.
    void RemoveQuads();

    void ChangeQuadsSpriteId(int id);
    int GetQuadsSpriteId() const { return m_spriteId; }
    std::string GetQuadsSpriteNameExtension() const { return FoodStyleExtension(m_spriteId); }
    void PositionQuadsLabels();
    void SetGlobalZOrderOfAllQuads(int z);
    void SetLocalZOrderOfAllQuads(int z, int labelZ);
    void ResetLocalZOrderOfAllQuads();

    // Queries (GameModelQueries.cpp). Lists run row by row from the bottom, and from the left within a row.

    const QuadGrid& GetQuads() const { return m_grid; }
    const QuadList& GetCells() const { return m_cells; }
    /// These two give null outside the grid.
    Quad* GetQuad(int row, int column) const;
    Quad* GetQuadNextToThisOne(const Quad* quad, Direction direction) const;
    /// Whether the next cell in the direction is in the grid, empty and no wall.
    bool PositionIsFreeFromOtherQuads(int row, int column, Direction direction) const;
    /// The quad and the blocks stacked on it; nothing when the stack ends at a wall.
    QuadList GetConsecutiveAboveThisQuad(Quad* quad) const;
    bool IsAnyQuadsHigherThanAllowedHeight() const;
    QuadList GetAllQuadsOfThisColor(QuadColors color) const;
    /// Leaves out the power-ups.
    QuadList GetQuadsOfThisColor(QuadColors color) const;
    QuadList GetQuadsOfThisTypeAndColor(QuadType type, QuadColors color) const;
    QuadList GetPowerupQuads() const;
    Quad* GetQuadAtThisPosition(Vec2 point) const;

    const QuadList& GetQuadsCreator() const { return m_creators; }
    const QuadList& GetQuadsBubble() const { return m_bubbles; }
    const QuadList& GetQuadsMonsters() const { return m_monsters; }
    void RefreshMonstersVector();
    void RefreshQuadCreatorsVector();

    // Levels (GameModelLevel.cpp).

    void SetCurrentLevelTextFile(LevelTextFile lines) { m_levelText = std::move(lines); }
    /// A map level's file must do both, or it would be won before a move, over whatever board the last level left. A
    /// goal of a food beyond the colours that the file names can be met only where the grid draws at least as many of
    /// that food as it asks for, none of them three alike in a line; a file with a goal that cannot be met is refused
    /// too, since it could never be won. The arcade board's goals come from its mode.
    static bool DrawsABoard(const LevelTextFile& lines);
    static bool AsksForAnObjective(const LevelTextFile& lines);
    static bool IsPlayable(const LevelTextFile& lines, bool arcade) {
        return DrawsABoard(lines) && (arcade || AsksForAnObjective(lines));
    }
    /// 0 is the arcade board.
    int GetCurrentLevelid() const { return m_levelId; }
    void SetCurrentLevelid(int id) { m_levelId = id; }
    int GetPossibleColors() const { return m_possibleColors; }
    /// Kept within 2 to 5.
    void SetPossibleColors(int count);

    /// Fills the grid from the stored lines. The starter is a power-up's QuadType, or 0 for none. The seed matters only
    /// with two players: 0 takes one from the clock, which GetLastTime then gives for the other board. Returns false
    /// when a starter was asked for and the board had no cell for it.
    bool LoadLevel(int starterPowerUp, std::int64_t seed);
    std::int64_t GetLastTime() const { return m_lastTime; }
    void EnsureNoQuadsMatchAtStart();
    void RandomizeColorOfAllQuads();

    // Matching (GameModelMatching.cpp).

    /// The horizontal and the vertical run of three or more through the cell.
    QuadList CheckConsecutiveMatch(int row, int column) const;
    /// The matches through the given cells; pass GetCells for those of the whole board.
    std::vector<MatchGroup> GetAndPairUpMatchingQuads(const QuadList& through) const;

    // Gravity and other moves (GameModelGravity.cpp).

    /// Whether any block can fall; with `activate` they all start to. Friendlies on the floor are collected on the way.
    bool ActivateGravityOnFloatingQuads(bool activate);
    bool ThisQuadIsFloating(const Quad* quad) const;
    /// The cells whose blocks are on their way one row down or up. Play control moves them, and empties the list.
    QuadList* GetFallingQuads() { return &m_fallingQuads; }
    /// Adds the cell to that list, unless it is moving already.
    void StartMoving(Quad* cell, Direction direction);
    /// Hands a block to another cell, keeping the bubble and monster lists true.
    void MoveBlock(Quad* from, Quad* to);

    // Score and moves (GameModelScore.cpp).

    int GetScoreCombo() const { return m_scoreCombo; }
    void SetScoreCombo(int combo) { m_scoreCombo = combo; }
    /// A score stops at seven digits, which the score plate and the end panel's lines show whole in every language. No
    /// game comes near it: the levels count a few thousand points as their whole.
    static constexpr int kMostScore = 9'999'999;
    int GetScore() const { return GetProgress(ObjectiveScore); }
    /// Adds the points times the combo, up to kMostScore. In the arcade this can raise the level, and with that change
    /// any cell.
    void SetScore(int points, Quad* quad);
    int GetMovesLeft() const { return m_movesLeft; }
    void SetMovesLeft(int delta);
    /// The score that counts as 100 % of the level.
    int GetScoreObjectivePercentage() const { return m_scoreObjectivePercentage; }

    // Objectives (GameModelScore.cpp). The setters add.

    /// What the level asks for, and how far the player has come.
    int GetObjective(UiObjectiveSprite kind) const { return m_objectives[kind]; }
    int GetProgress(UiObjectiveSprite kind) const { return m_progress[kind]; }
    /// Announces the win too, unless told not to. The endless arcade is never won.
    bool AreAllObjectivesMet(bool ignoreClear, bool noDispatch);
    void SendUpdateObjectivesLabelSignal(UiObjectiveSprite kind);
    void ResetScoreAndObjectivesData();

    void SetColorDestroyed(const Quad* quad);
    void SetCratesDestroyed(int count) { AddProgress(ObjectiveCrates, count); }
    void SetIceDestroyed(int count) { AddProgress(ObjectiveIce, count); }
    void SetChameleonDestroyed(int count) { AddProgress(ObjectiveChameleon, count); }
    /// Counts a bubble or a monster, and takes it off its list.
    void RemoveThisSpecialQuad(Quad* quad, bool alsoIceAndChameleon);
    /// The blocks on the board. With `check`, an empty board may win the level.
    int GetTotalQuads() const { return m_totalQuads; }
    void SetTotalQuads(int delta, bool check);

    int GetScoreObjective() const { return GetObjective(ObjectiveScore); }
    int GetClearObjective() const { return GetObjective(ObjectiveClearLevel); }
    int GetRedsDestroyed() const { return GetProgress(ObjectiveReds); }
    int GetDestroyRedsObjective() const { return GetObjective(ObjectiveReds); }
    int GetGreensDestroyed() const { return GetProgress(ObjectiveGreens); }
    int GetDestroyGreensObjective() const { return GetObjective(ObjectiveGreens); }
    int GetYellowsDestroyed() const { return GetProgress(ObjectiveYellows); }
    int GetDestroyYellowsObjective() const { return GetObjective(ObjectiveYellows); }
    int GetPurplesDestroyed() const { return GetProgress(ObjectivePurples); }
    int GetDestroyPurplesObjective() const { return GetObjective(ObjectivePurples); }
    int GetBluesDestroyed() const { return GetProgress(ObjectiveBlues); }
    int GetDestroyBluesObjective() const { return GetObjective(ObjectiveBlues); }
    int GetBlacksDestroyed() const { return GetProgress(ObjectiveBlacks); }
    int GetDestroyBlacksObjective() const { return GetObjective(ObjectiveBlacks); }
    int GetCratesDestroyed() const { return GetProgress(ObjectiveCrates); }
    int GetCratesObjective() const { return GetObjective(ObjectiveCrates); }
    int GetFriendliesAquired() const { return GetProgress(ObjectiveFriendlies); }
    int GetFriendliesObjective() const { return GetObjective(ObjectiveFriendlies); }
    int GetBubblesDestroyed() const { return GetProgress(ObjectiveBubbles); }
    int GetBubblesObjective() const { return GetObjective(ObjectiveBubbles); }
    int GetMonstersDestroyed() const { return GetProgress(ObjectiveMonsters); }
    int GetMonstersObjective() const { return GetObjective(ObjectiveMonsters); }
    int GetIceDestroyed() const { return GetProgress(ObjectiveIce); }
    int GetIceObjective() const { return GetObjective(ObjectiveIce); }
    int GetChameleonDestroyed() const { return GetProgress(ObjectiveChameleon); }
    int GetChameleonObjective() const { return GetObjective(ObjectiveChameleon); }

    // The arcade (GameModelArcade.cpp).

    bool IsArcadeMode() const { return m_isArcade; }
    void SetArcadeMode(bool on) { m_isArcade = on; }
    /// The classic flag alone, and together with the arcade flag.
    bool GetClassicArcadeMode() const { return m_isClassic; }
    bool IsClassicArcadeMode() const { return m_isArcade && m_isClassic; }
    void SetClassicArcadeMode(bool on) { m_isClassic = on; }
    ArcadeModeManager* GetArcadeModeManager() const { return m_arcade.get(); }
    float GetPairDropDownSpeed() const { return m_pairDropSpeed; }
    void SetPairDropDownSpeed(float speed) { m_pairDropSpeed = speed; }
    /// Turns plain food into monsters: the classic board's share, or one if the endless board has none.
    void AlterRandomQuad(bool classic);
    /// Makes the cell a food creator, in place of whatever it holds.
    void PlaceCreator(Quad* cell);

private:
    QuadList CellsWhere(const std::function<bool(const Quad&)>& test) const;

    void ReadTags();
    void ReadGrid();
    void ReadCell(Quad& cell, char symbol);
    bool PlaceStarter(QuadType powerUp);
    void SetUpArcadeBoard();
    void FillArcadeRow(int row);

    int CountSameColor(const Quad& from, Direction direction) const;
    void MergeCrossingRuns(const QuadList& collected) const;

    bool CanStartFalling(const Quad* cell) const;
    void CollectFriendly(Quad* friendly);
    void LaunchChicken(const Quad& friendly);

    void AddProgress(UiObjectiveSprite kind, int count);

    int m_player;
    EventDispatcher* m_events;
    QuadGrid m_grid;
    QuadList m_cells;
    QuadList m_creators;
    QuadList m_bubbles;
    QuadList m_monsters;
    QuadList m_fallingQuads;
    std::vector<FlyingChicken*> m_flyingChickens;
    int m_spriteId = FoodStyleDefault;

    LevelTextFile m_levelText;
    int m_levelId = kNoLevel;
    int m_possibleColors = 3;
    std::int64_t m_lastTime = 0;

    int m_movesLeft = 0;
    int m_scoreCombo = 0;
    int m_totalQuads = 0;
    int m_scoreObjectivePercentage = 0;
    std::array<int, kObjectiveKindCount> m_objectives{};
    std::array<int, kObjectiveKindCount> m_progress{};

    bool m_isArcade = false;
    bool m_isClassic = false;
    float m_pairDropSpeed = kBaseDropSpeed;
    /// Last, since it reads the model while it is built.
    std::unique_ptr<ArcadeModeManager> m_arcade;
};

}  // namespace crumb
