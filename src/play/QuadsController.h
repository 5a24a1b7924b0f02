#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/GameModel.h"
#include "board/MultiplayerLocal.h"
#include "engine/input/Listeners.h"

namespace crumb {

class ExplosionAnimator;
class TutorialManager;
struct InputCommand;
struct MatchReward;

/// What a downward swipe does.
enum ControlsSelected : int {
    ControlsFastDrop,          ///< drops fast; the pair rests for a normal interval before it lands
    ControlsFastDropAutoLand,  ///< drops fast, and lands
    ControlsStepDrop,          ///< one cell at once
    ControlsStepFastDrop,      ///< one cell at once, and fast from there
};

enum DebugDrawLineType : int { DebugDrawLineHorizontal, DebugDrawLineVertical, DebugDrawLineSameColor };

/// Where one block of the falling pair is.
struct BlockPlacement {
    int row = 0;
    int column = 0;
    PairSide side = PairSideNone;

    bool operator==(const BlockPlacement&) const = default;
};
using PairPlacement = std::array<BlockPlacement, 2>;

/// Plays one player's board. It steers the falling pair until that lands, and then runs the settle chain (gravity,
/// matches, power-ups, special blocks) until the board is still and the level is won or lost or the pair returns.
class QuadsController : public Node, public DropSpeedListener {
public:
    /// The pair's left block comes first. Its sprites must be on the layer that the controller is added to.
    QuadsController(std::vector<Ref<Quad>> pairQuads, int player);

    static Ref<QuadsController> create(std::vector<Ref<Quad>> pairQuads, int player) {
        return std::make_shared<QuadsController>(std::move(pairQuads), player);
    }
    /// Makes a player's falling pair for `create`, with its sprites on the layer.
    static std::vector<Ref<Quad>> CreatePair(Node& layer, int player, b2World& world);

    // Life cycle (QuadsController.cpp).

    /// Back to the start of a level, with the pair hidden and the tick off.
    void Reset(bool resetGrid);
    void ToggleTickState(bool on);
    bool IsTicking() const { return IsScheduled(&QuadsController::tick); }
    /// Removes the player's whole board from the scene and the world: cells, chickens, pair, and this node with its
    /// tutorial. Forget every pointer to them; the model is left to be destroyed.
    void TakeDown();
    void OnEnter() override;

    TutorialManager* GetTutorialManager() const { return m_tutorialManager; }
    Sprite* GetDarkBg() const { return m_darkBackground; }

    // The falling pair (QuadsControllerPair.cpp).

    QuadList GetUserControlledQuads() const { return {m_pairQuads[0].get(), m_pairQuads[1].get()}; }
    /// Whether the pair is the player's to move, even if something hides it for now: false while the board settles and
    /// after a win or a loss. Whoever has hidden the pair shows it again only if this holds; otherwise the chain will.
    bool IsPairInPlay() const;
    /// A hidden pair neither moves nor drops.
    bool IsPairVisible() const { return m_pairQuads[0]->GetSprite()->IsVisible(); }
    void SetPairVisible(bool visible);
    PairPlacement GetPairPlacement() const;
    /// Puts the pair back as it was read, which must have been since its last landing.
    void SetPairPlacement(const PairPlacement& placement);
    /// Sends the pair to the top without landing it; it shows again when the chain has run.
    void RespawnPairs();
    /// Clockwise. A turn that comes from neither a touch nor a key is never refused.
    void RotateUserControlledQuads(const Touch* touch, bool fromTouch, bool fromKey);

    /// The drop interval, in the units of the model's drop speed.
    float GetDropQuadsAtThisTime() const { return m_dropQuadsAtThisTime; }
    void SetDropQuadsAtThisTime(float interval) { m_dropQuadsAtThisTime = interval; }
    float GetDropDownQuadPairsFastSpeed() const;
    void OnDropSpeedChanged() override;

    // The next pair (QuadsController.cpp).

    ColorPair GetNextQuadColors() const { return m_nextColors; }
    void SetNextColoredQuad(QuadColors first, QuadColors second);
    void RandomizeNextColoredQuad();

    // Input (QuadsControllerInput.cpp).

    /// Takes the player's queued controller commands.
    void HandleInputEvent(const std::vector<std::string>& inputs);
    ControlsSelected GetControlsSelected() const { return m_controlsSelected; }
    void SetControlsSelected(ControlsSelected controls) { m_controlsSelected = controls; }

    // The board.

    /// The game screen's layer that holds the board, the pair and this controller, which a small screen shrinks.
    const Node& BoardLayer() const { return *GetParent(); }
    /// 0 starts the settle chain again.
    void SetTimerDropSingleQuads(int timer);
    /// False when the power-up is waiting to fire already.
    bool QueupPowerUpsQuadsToBeDestroyed(Quad* cell);
    /// Makes room for a revive.
    void DestroyQuadsAboveMaxHeight();

private:
    /// What a destroyed block earns, and what is still to be counted toward the objectives.
    struct Destruction {
        int points = 0;
        bool cratesNextToIt = false;
        bool removeSpecial = true;
        bool countColour = true;
        bool countCrate = false;  ///< most callers count a crate before it scores
    };

    static constexpr int kSpawnRow = 11;
    static constexpr int kSpawnColumn = 5;
    static constexpr float kNormalDropInterval = 70;
    /// The settle timer while the pair is in play, while a colour power-up goes off, and when the level is over.
    static constexpr float kTimerStopped = -1;

    // QuadsController.cpp
    void WarmEffectTextures();
    void CreateTutorial();
    void ResetChain();
    void ResetPair();
    void SetPairColors(ColorPair colors);
    void SendPairColorChanged(float);

    // QuadsControllerPair.cpp
    void TickDrop(float dt);
    bool IsDroppingFast() const;
    bool IsFree(const Quad& block, Direction direction) const;
    bool CanBothQuadsMove(Direction direction) const;
    void MoveBothQuadsAttempt(Direction direction, bool userDrop);
    void MovePair(Direction direction, bool userDrop);
    void FollowUpDrop(bool userDrop);
    void EndGesture();
    int SpawnRow() const;
    void PlacePairAtTop(int row);
    void ActivateGate(int row, int column);
    bool IsAtPhoneEdge(Vec2 point) const;
    bool TurnPair();

    // QuadsControllerLanding.cpp
    void LandPair(bool userDrop);
    QuadList WritePairIntoGrid();
    void PlayLandingEffects(const QuadList& cells, bool userDrop);

    // QuadsControllerInput.cpp
    void ListenToInput();
    void ResetInput();
    void OnTouchBegan(const Touch& touch);
    void OnTouchMoved(const Touch& touch);
    void MoveByDrag();
    bool SwipesStep() const;
    void DropBySwipe();
    void OnKeyboardEventPressed(Key key, bool fromController = false);
    void OnKeyboardEventUp(Key key);
    void HandleCommand(const InputCommand& command);
    std::optional<Direction> DirectionOf(Key key) const;
    void ReleaseDownKey();
    void ReleaseKeysLetGo();
    void InputTick(float dt);

    // QuadsControllerSettle.cpp
    void tick(float dt);
    void RestartChain();
    void RunSettleStep();
    void EndChain();
    bool IsLevelLost() const;
    void ReturnPair();
    void AnimateFallingQuads();
    void FinishMove(Quad* cell);

    // QuadsControllerSpecials.cpp
    bool ActivateChameleon(bool landing);
    bool ActivateMonster(bool landing);
    bool StartMeal(Quad* monster, Direction direction);
    void AnimateMeal();
    void MoveBubbleQuads(bool landing);
    void LiftStack(Quad* bubble);
    bool CreateQuadsFromQuadsCreator();
    void PushFromCreator(Quad* creator);
    void DrawPushedBlock(const Quad& creator, Quad& target);
    void MoveQuadsCreatedFromQuadCreators();

    // QuadsControllerMatches.cpp
    void DestroyQuad(Quad* cell, const Destruction& how);
    void CountDestroyed(Quad* cell, const Destruction& how);
    void CountIfCrate(const Quad* cell);
    void DestroyCratesNextToThisQuad(const Quad* cell);
    bool PairUpAndDestroyMatchingQuads(const QuadList& through);
    void CreateOrActivatePowerUpsQuadsAndDestroyNormalQuads(MatchGroup group);
    bool RewardLongMatch(Quad* cell, const MatchReward& reward);
    void ExplainNewPowerUp(const MatchReward& reward);

    // QuadsControllerPowerUps.cpp
    void FireNextPowerUp();
    void ActivateThisPowerUpsQuad(Quad* cell);
    void Blast(Quad* cell);
    void DestroyRow(Quad* origin, bool byExplosion);
    void DestroyColumn(Quad* origin, bool byExplosion);
    void Sweep(Quad* origin, bool vertical, bool byExplosion);
    void IgniteSweep(Quad* origin, bool vertical, bool byExplosion);
    bool HorizontalDestructionIteration(int row, int originColumn, int column);
    bool VerticalDestructionIteration(int originRow, int column, int row);
    bool SweepCell(Quad* cell, bool isOrigin);
    void DestroyQuadsExplosion(Quad* center, int size);
    void DestroyQuadsOfThisColor(Quad* powerUp, bool doubled);
    void UpgradeSomeVictims();
    void DestroyQuedUpQuadsFromP3(float);
    void DebugDrawLine(DebugDrawLineType type, const Quad* cell);
    void RemoveDebugLines();

    // QuadsControllerHelpers.cpp
    bool HelperAction(Vec2 location);
    void ApplyHelper(Quad* cell);

    std::vector<Ref<Quad>> m_pairQuads;
    int m_player;
    GameModel* m_model;
    QuadList* m_fallingQuads;
    ExplosionAnimator* m_explosionAnimator = nullptr;
    TutorialManager* m_tutorialManager = nullptr;
    Sprite* m_darkBackground = nullptr;

    bool m_pairInPlay = false;
    float m_dropProgress = 0;
    float m_dropQuadsAtThisTime = kNormalDropInterval;
    ColorPair m_nextColors{};
    bool m_drawNextColors = true;

    ControlsSelected m_controlsSelected = ControlsStepFastDrop;
    float m_blockWidth;
    Vec2 m_visibleExtent;  ///< the top right corner of the visible area
    float m_edgeMarginX;
    float m_edgeMarginY;
    float m_touchDeltaX = 0;
    float m_touchDeltaY = 0;
    bool m_tapRotateArmed = true;
    bool m_downSwipeArmed = true;

    std::vector<Key> m_rightKeys;
    std::vector<Key> m_leftKeys;
    std::vector<Key> m_downKeys;
    std::vector<Key> m_rotateKeys;
    Key m_heldKey = Key::None;
    float m_keyRepeatTimer = 0;
    bool m_downKeyHeld = false;
    /// A game controller holds keys that the keyboard knows nothing of.
    bool m_keysHeldByController = false;

    float m_timerDropSingleQuads = 0;
    float m_settleStepDelay = 0;
    QuadList m_powerUpQueue;
    QuadList m_colorBombVictims;
    int m_bonusComboCount = 0;
    QuadList m_creatorQuadsInMotion;
    int m_pushesThisChain = 0;
    Quad* m_quadBeingEaten = nullptr;
    std::vector<Node*> m_debugLines;
    int m_debugLineTimer = 0;
};

}  // namespace crumb
