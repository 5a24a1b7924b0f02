#pragma once

#include <optional>
#include <string>

#include "board/BoardTypes.h"
#include "board/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Shapes.h"

namespace crumb {

struct ColorDraw {
    bool plusOne = false;
    bool allowBlack = false;
    bool withEffect = false;  ///< a sound and a glow
};

/// The centre of the bottom left cell of a single board whose cells are of the given size, in the board's layer.
Vec2 BoardOrigin(Vec2 cell);

/// One cell of a player's grid, or one block of the falling pair. A cell never moves and is never destroyed in play:
/// when a block lands, falls or goes, the cells involved change their colour and kind.
class Quad : public GameObject {
public:
    static constexpr int kTimerLabelZ = 2;

    /// One that is neither a wall nor empty gets one of the first three colours.
    Quad(int row, int column, bool isWall, bool isEmpty, PairSide side, int player, b2World& world);

    static Ref<Quad> create(int row, int column, bool isWall, bool isEmpty, PairSide side, int player, b2World& world) {
        return std::make_shared<Quad>(row, column, isWall, isEmpty, side, player, world);
    }

    // Life cycle (Quad.cpp).

    void AddLabelTo(Node& parent) const { parent.AddChild(m_timerLabel); }
    /// Back to neutral, keeping the colour, the wall flag and, unless it has an overlay, the kind.
    void Reset();
    /// Takes all that the quad has shown out of the scene, and its body out of the world. It is of no use afterwards.
    void Cleanup();

    // Place (Quad.cpp).

    int GetRow() const { return m_row; }
    void SetRow(int row) { m_row = row; }
    int GetColumn() const { return m_column; }
    void SetColumn(int column) { m_column = column; }
    PairSide GetSideOfPair() const { return m_side; }
    void SetSideOfPair(PairSide side) { m_side = side; }
    /// The size of one cell, in which the whole board is measured.
    Vec2 GetOriginalContentSize() const { return m_cellSize; }
    /// Puts the body where the row and the column say; the sprite follows with the tick.
    void Respawn();
    void MoveQuad(Direction direction);
    /// How briskly a pair block's sprite follows its body.
    void SetUserMoveSpeed(float x, float y) { m_userMoveSpeed = {x, y}; }

    // What it holds (QuadContents.cpp).

    QuadColors GetQuadColor() const { return m_color; }
    void SetQuadColor(QuadColors color);
    void RandomizeColor(int count, ColorDraw draw = {});
    Color GetQuadRealColor() const { return ColorTint(m_color); }
    QuadType GetQuadType() const { return m_type; }
    /// The picture of a normal block is left to SetQuadColor.
    void SetQuadType(QuadType type);
    /// Sets both, and the frames of a monster or a friendly.
    void SetBlock(QuadColors color, QuadType type);
    /// Takes over the other cell's block with its timer, overlay and partner, and leaves that cell empty.
    void TakeBlockFrom(Quad& other);
    bool IsWall() const { return m_isWall; }
    void SetIsWall(bool isWall) { m_isWall = isWall; }

    /// Neither a wall nor empty.
    bool HoldsBlock() const { return !m_isWall && m_color != ColorEmpty; }
    /// Empty, and not a wall.
    bool IsFree() const { return !m_isWall && m_color == ColorEmpty; }
    bool IsColoredQuad() const { return IsFoodColor(m_color); }
    bool IsPowerUpQuad() const { return m_type >= QuadTypeLinePowerUp && m_type <= QuadTypeColorPowerUp; }
    bool IsSpecialQuad() const { return m_type >= QuadTypeCrate || m_color == ColorBlack; }
    bool HasGravity() const;
    bool IsTypeWithHighLocalZOrder() const;

    void SetSpriteNameExtension(const std::string& extension) { m_spriteNameExtension = extension; }
    /// The picture that SetQuadColor last chose.
    const std::string& GetFullSpriteName() const { return m_fullSpriteName; }

    /// Each adds the overlay when the quad is of that kind and has none yet.
    void SetupIceBlock();
    void SetupChameleonBlock();
    Sprite* GetExtraSprite() const { return m_overlay; }
    /// A block that loses its overlay is a normal one.
    void RemoveExtraSprite();

    /// An emptied gate closes after a moment, but not while this cell's block is on its way in.
    void ExpectBlockFrom(const Quad* source) { m_incoming = source; }
    /// Spares an emptied gate the rest of its wait.
    void CloseGateIfDue();

    // What the rules note on it.

    int GetTimer() const { return m_timer; }
    void SetTimer(int value);
    Label* GetLabel() const { return m_timerLabel.get(); }
    int GetMatchingPairId() const { return m_matchingPairId; }
    void SetMatchingPairId(int id) { m_matchingPairId = id; }
    int GetPowerUpStrength() const { return m_powerUpStrength; }
    void SetPowerUpStrength(int strength) { m_powerUpStrength = strength; }
    QuadColors GetLastQuadColorSpawned() const { return m_lastColorSpawned; }
    void SetLastQuadColorSpawned(QuadColors color) { m_lastColorSpawned = color; }
    Direction GetTrajectoryDirection() const { return m_trajectory; }
    void SetTrajectoryDirection(Direction direction) { m_trajectory = direction; }
    /// Play control moves the sprite of a falling cell, whichever way it goes.
    bool GetIsFalling() const { return m_isFalling; }
    void SetIsFalling(bool isFalling) { m_isFalling = isFalling; }
    Vec2 GetLastPositionBeforeFalling() const { return m_lastPositionBeforeFalling; }
    void SetLastPostionBeforeFalling(Vec2 position) { m_lastPositionBeforeFalling = position; }
    /// Ends a fall, a lift or a bite, with the sprite back on its cell.
    void StopMoving();
    /// In classic arcade, the other half of a pair that landed side by side.
    Quad* GetNeighboringQuad() const { return m_partner; }
    void SetNeighboringQuad(Quad* partner) { m_partner = partner; }

    // Animation (QuadAnimation.cpp).

    void tick(float dt) override;
    void SetupAnimation(QuadAnimation animation);
    void RunAnimation(float delayPerFrame);
    void RemoveAnimations();
    /// One step of the squash and stretch; the tick carries it on to its end.
    void RunBounceAnimation();
    void TurnOnGlowingPulse(float period);
    void ShowScoreLabel(int points);

    /// One of '>', '<', '^' and 'v'.
    char GetSpriteDirectionFacing() const { return m_facing; }
    void SetSpriteDirection(Direction direction);
    void SetSpriteDirection(char facing);
    void SetLocalZorder(int spriteZ, int labelZ);
    void SetupBackgroundSprite();

    // Effects (QuadEffects.cpp).

    /// Without a life, the particles keep their own.
    void EmitGlow(const std::string& picture = "glow.png", std::optional<float> life = {}, bool tinted = false);
    void EmitFireParticle(bool vertical);
    /// Ice loses its ice and keeps its food; anything else leaves the cell empty. Counting it is the caller's job.
    void DestroyQuad();

private:
    enum class BouncePhase { Idle, Squeeze, Squash, Recover };
    static constexpr float kDefaultGlowPeriod = 300;

    /// The node that the sprite and the effects are children of. A pair block's own node is in no scene.
    Node& BoardLayer() const { return *GetSprite()->GetParent(); }
    Vec2 CellPosition() const;

    std::string KindPicture() const;
    float KindScale() const;
    void ScheduleRescale();
    void RestoreScale(float scale);
    void SetScaleDelayed(float) { RestoreScale(kEnlargedScale); }
    void SetScaleDelayed2(float) { RestoreScale(kMuchEnlargedScale); }
    void SetScaleDelayed3(float) { RestoreScale(kSlightlyEnlargedScale); }
    void SolidifyGateBlock(float);
    void SetupOverlay(QuadType type, const std::string& picture);

    void RestartIdleWait();
    void TickIdle();
    void EaseTowardBody();
    void TickGlow(float dt);
    void TickScoreLabel();
    void TickPartnerOutline();

    void EmitDebris();
    void PlayDestructionSound() const;

    int m_row;
    int m_column;
    PairSide m_side;
    int m_player;
    Vec2 m_cellSize{};
    Vec2 m_userMoveSpeed{};

    QuadColors m_color = ColorEmpty;
    QuadType m_type = QuadTypeNormal;
    bool m_isWall;
    bool m_gateArmed = false;
    const Quad* m_incoming = nullptr;

    int m_timer = 0;
    int m_matchingPairId = -1;
    int m_powerUpStrength = 1;
    QuadColors m_lastColorSpawned = ColorEmpty;
    Direction m_trajectory = DirectionDown;
    bool m_isFalling = false;
    Vec2 m_lastPositionBeforeFalling{};
    Quad* m_partner = nullptr;

    char m_facing = '>';
    BouncePhase m_bouncePhase = BouncePhase::Idle;
    Vec2 m_bounceScale{1, 1};
    float m_glowTimer = 0;
    float m_glowPeriod = kDefaultGlowPeriod;
    int m_idleThreshold = 0;
    int m_idleCounter = 0;      ///< 0 while there is no idle animation
    int m_scoreLabelFrame = 0;  ///< 0 while the label is hidden

    Sprite* m_overlay = nullptr;
    Sprite* m_background = nullptr;
    Label* m_scoreLabel = nullptr;
    LineNode* m_outline = nullptr;
    Ref<Label> m_timerLabel;
    FrameList m_frames;
    std::string m_spriteNameExtension = ".png";
    std::string m_fullSpriteName = "square_red.png";
};

}  // namespace crumb
