/*
 * Moves and redraws one block frame by frame: its sprite, glow, bounce, score label and partner
 * outline, and the frames and facing of the animated kinds. Control enters through tick(), which
 * runs a step only while that step's counter, phase or pointer calls for it. A counter at zero, or
 * the bounce phase at Idle, means the effect is off, so other methods start an effect by setting
 * that state. Of the steps in tick(), only the glow is timed by dt; the others go by the number of
 * calls.
 */
#include <cstdlib>
#include <utility>

#include "board/Quad.h"
#include "engine/scene/Actions.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr float kIdleFrameSeconds = 0.05f;
// In degrees, so the wheel needs 180 frames for a full turn.
constexpr float kChameleonTurnPerFrame = 2;
constexpr float kGlowUnitsPerSecond = 75;

constexpr float kBounceStep = 0.1f;
constexpr float kBounceLimit = 0.7f;

constexpr int kScoreLabelShowsAt = 20;
constexpr int kScoreLabelFadesAt = 40;

}  // namespace

void Quad::tick(float dt) {
    if (m_overlay && m_type == QuadTypeChameleon) {
        m_overlay->SetRotation(m_overlay->GetRotation() + kChameleonTurnPerFrame);
    }
    if (m_idleCounter > 0) {
        TickIdle();
    }
    if (m_side != PairSideNone) {
        EaseTowardBody();
    } else if (!m_isFalling) {
        // A falling block without a side gets neither treatment: tick() leaves its sprite where it
        // is.
        PlaceSpriteOnBody();
    }
    if (m_bouncePhase != BouncePhase::Idle) {
        RunBounceAnimation();
    }
    TickGlow(dt);
    if (m_scoreLabelFrame > 0) {
        TickScoreLabel();
    }
    if (m_partner || m_outline) {
        TickPartnerOutline();
    }
}

void Quad::RestartIdleWait() {
    // Gives a wait of 100 to 299. The counter starts at 1 because tick() reads 0 as off, so a
    // drawn 100 is reached on the 99th tick.
    m_idleThreshold = std::rand() % 200 + 100;
    m_idleCounter = 1;
}

void Quad::TickIdle() {
    // The counter keeps climbing during a fall, so an overdue animation starts on the first tick
    // after it.
    if (++m_idleCounter >= m_idleThreshold && m_type == QuadTypeFriendly && !m_isFalling) {
        RunAnimation(kIdleFrameSeconds);
        RestartIdleWait();
    }
}

void Quad::EaseTowardBody() {
    const Vec2 way = BodyPosition() - GetSprite()->GetPosition();
    if (glm::length(way) > 0.1f) {
        // Each call covers a fixed share of the gap that is left, so the sprite slows as it
        // arrives: a speed of 0.1 would close a fifth of it per frame. Gaps of 0.1 or less stay as
        // they are.
        GetSprite()->MoveBy(2.0f * way * m_userMoveSpeed);
    }
}

void Quad::TurnOnGlowingPulse(float period) {
    m_glowPeriod = period;
    m_glowTimer = 0;
}

void Quad::TickGlow(float dt) {
    // At 75 units a second, a period of 150 means a glow every two seconds. The timer wraps for
    // blocks of other kinds too, which keeps it bounded.
    m_glowTimer += dt * kGlowUnitsPerSecond;
    if (m_glowTimer >= m_glowPeriod) {
        m_glowTimer = 0;
        if (IsPowerUpQuad()) {
            EmitGlow();
        }
    }
}

void Quad::ShowScoreLabel(int points) {
    // The label exists only after SetupBackgroundSprite(). Since the frame counter is set nowhere
    // before this check, TickScoreLabel() can use the label unchecked.
    if (points <= 0 || !m_scoreLabel) {
        return;
    }
    m_scoreLabel->SetText(ZoUtils::to_string(points));
    m_scoreLabel->SetTextColor(GetQuadRealColor());
    m_scoreLabel->SetPosition(GetSprite()->GetPosition());
    m_scoreLabel->SetOpacity(0);
    m_scoreLabel->SetVisible(true);
    m_scoreLabelFrame = 1;
}

void Quad::TickScoreLabel() {
    ++m_scoreLabelFrame;
    m_scoreLabel->MoveBy({0, 0.75f});
    if (m_scoreLabelFrame == kScoreLabelShowsAt) {
        m_scoreLabel->SetOpacity(255);
    } else if (m_scoreLabelFrame >= kScoreLabelFadesAt) {
        // From frame 40 the opacity drops by 15 a frame: 255 takes 17 frames, so it reaches 0 on
        // frame 56 and the label is hidden on frame 57.
        if (m_scoreLabel->GetOpacity() > 0) {
            m_scoreLabel->SetOpacity(m_scoreLabel->GetOpacity() - 15);
        } else {
            m_scoreLabel->SetVisible(false);
            m_scoreLabelFrame = 0;
        }
    }
}

void Quad::TickPartnerOutline() {
    if (!m_partner) {
        // tick() comes here only with a partner or an outline, so without a partner the outline
        // can't be null.
        std::exchange(m_outline, nullptr)->RemoveFromParent();
        return;
    }
    if (!m_outline) {
        m_outline = BoardLayer().AddChild(LineNode::create(/*width=*/2));
        m_outline->AddOutline({{}, m_cellSize}, colors::kWhite);
    }
    // The rectangle was drawn from its own corner, so half a cell is taken off to centre it on the
    // sprite.
    m_outline->SetPosition(GetSprite()->GetPosition() - m_cellSize / 2.0f);
}

// Takes one step of the bounce per call. The first call must come from outside tick(), which skips
// the Idle phase. From scale 1, x shrinks in three steps to about 0.7, then y does the same while
// x grows back, then y recovers, and one last call resets both to exactly 1. A fall freezes the
// bounce where it stands.
void Quad::RunBounceAnimation() {
    if (m_isFalling) {
        return;
    }
    Vec2& scale = m_bounceScale;
    if (m_bouncePhase == BouncePhase::Idle) {
        m_bouncePhase = BouncePhase::Squeeze;
    }
    if (m_bouncePhase == BouncePhase::Squeeze && scale.x >= kBounceLimit) {
        scale.x -= kBounceStep;
    } else if (m_bouncePhase != BouncePhase::Recover && scale.y >= kBounceLimit) {
        m_bouncePhase = BouncePhase::Squash;
        scale.y -= kBounceStep;
        if (scale.x < 1) {
            scale.x += kBounceStep;
        }
    } else if (scale.y < 1) {
        m_bouncePhase = BouncePhase::Recover;
        scale.y += kBounceStep;
    } else {
        m_bouncePhase = BouncePhase::Idle;
        scale = {1, 1};
    }
    GetSprite()->SetScaleX(scale.x);
    GetSprite()->SetScaleY(scale.y);
}

void Quad::SetupAnimation(QuadAnimation animation) {
    if (animation == AnimationMonster) {
        m_frames = NumberedFrames("monster_" + ColorWord(m_color), 15);
    } else {
        // The chicken holds its third pose for eight frames.
        m_frames = NumberedFrames("ChickenIdle_", 7);
        const Ref<SpriteFrame> heldPose = m_frames[2];
        m_frames.insert(m_frames.begin() + 2, 7, heldPose);
    }
    // The last frame is the resting picture until RunAnimation() plays the list.
    GetSprite()->SetSpriteFrame(*m_frames.back());
}

void Quad::RunAnimation(float delayPerFrame) {
    GetSprite()->RunAction(actions::Sequence({
        actions::Animate(m_frames, delayPerFrame),
        actions::Call([this] { SetSpriteDirection(DirectionRight); }),
    }));
}

void Quad::RemoveAnimations() {
    // Stop the actions first, or a running animation could put its next frame over the blank one.
    // The emptied list tells SetBlock() that nothing is left to remove.
    GetSprite()->StopAllActions();
    SetSpriteDirection(DirectionRight);
    GetSprite()->SetSpriteFrame(*Engine::Get().GetAssets().GetSpriteFrame("blankFrame1.png"));
    m_frames.clear();
}

void Quad::SetSpriteDirection(Direction direction) {
    // Indexed by the Direction value, so the order here must match that enum.
    constexpr std::array kFacings{'v', '<', '^', '>'};
    // The upright facings below don't touch the flip, so one left by '<' has to be cleared here.
    GetSprite()->SetFlippedY(false);
    SetSpriteDirection(kFacings[direction]);
}

void Quad::SetSpriteDirection(char facing) {
    m_facing = facing;
    Sprite& sprite = *GetSprite();
    if (facing == '<' || facing == '>') {
        // Turned half way round, a picture would stand on its head.
        sprite.SetFlippedY(facing == '<');
        sprite.SetRotation(facing == '<' ? 180 : 0);
    } else if (facing == 'v' || facing == '^') {
        sprite.SetRotation(facing == 'v' ? 90 : -90);
    }
}

void Quad::SetLocalZorder(int spriteZ, int labelZ) {
    GetSprite()->SetLocalZ(spriteZ);
    m_timerLabel->SetLocalZ(labelZ);
}

void Quad::SetupBackgroundSprite() {
    const bool hasBackground = !m_isWall || IsSpecialQuad();
    if (hasBackground && !m_background) {
        m_background = AddSprite(BoardLayer(), "quad_background.png", {}, /*z=*/-1);
    }
    if (m_background) {
        // A block that has become a wall keeps its background sprite, parked and hidden, for later
        // use; a plain wall that never had one gets none.
        m_background->SetPosition(hasBackground ? GetSprite()->GetPosition() : kParkingPlace);
        m_background->SetVisible(hasBackground);
    }
    if (!m_scoreLabel) {
        m_scoreLabel = BoardLayer().AddChild(MakeLabel("0", ZoUtils::GetDesignFontSize(), /*outline=*/2), /*z=*/20);
        m_scoreLabel->SetGlobalZ(2);
        m_scoreLabel->SetVisible(false);
    }
}

}  // namespace crumb
