/*
 * Decides what a block is: its colour, its kind, and the picture, scale, overlay and countdown
 * label that follow from them. SetBlock() sets colour and kind together, and TakeBlockFrom() uses
 * it to move a whole block from one cell to another and leave the source empty. The picture of a
 * kind is built from the colour, so the colour has to be in place before the kind. A gate adds a
 * delayed step: once armed, it turns into a wall some time after its cell is emptied.
 */
#include <utility>

#include "board/FlyingChicken.h"
#include "board/Quad.h"
#include "foundation/AudioManager.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr float kGateClosingDelay = 0.2f;
constexpr float kRescaleDelay = 0.15f;

float MonsterScale() {
    switch (ZoUtils::GetAssetsSizeLoaded()) {
        case AssetsSizeLoaded::ExtraLarge:
            return kMuchEnlargedScale;
        case AssetsSizeLoaded::Large:
            return kEnlargedScale;
        default:
            return 1;
    }
}

/// Empty for a colourless block.
std::string ColorPicture(QuadColors color, const std::string& extension) {
    switch (color) {
        case ColorBlack:
            return "square_black.png";
        case ColorEmpty:
        case ColorWall:
            return "square_XR.png";
        case ColorNone:
            return "";
        default:
            return "square_" + ColorWord(color) + extension;
    }
}

}  // namespace

bool Quad::HasGravity() const {
    // Relies on the order of the enum: every kind placed before QuadTypeCrate falls, so a new
    // kind's position decides whether it has gravity.
    return m_type < QuadTypeCrate || m_type == QuadTypeFriendly || m_type == QuadTypeChameleon;
}

bool Quad::IsTypeWithHighLocalZOrder() const {
    return m_type == QuadTypeFriendly || m_type == QuadTypeBubble || m_type == QuadTypeMonster;
}

void Quad::SetQuadColor(QuadColors color) {
    // Uses the kind the block has now. When both change, SetQuadType() runs afterwards and sets
    // scale and depth again for the new kind.
    GetSprite()->SetScale(KindScale());
    GetSprite()->SetLocalZ(0);
    m_fullSpriteName = ColorPicture(color, m_spriteNameExtension);
    if (!m_fullSpriteName.empty()) {
        GetSprite()->SetTexture(m_fullSpriteName);
    }
    if (color == ColorEmpty) {
        m_powerUpStrength = 1;
        // Compares with the old colour, which is why m_color is assigned last. Emptying an already
        // empty gate doesn't schedule another closing.
        if (m_gateArmed && m_color != ColorEmpty) {
            ScheduleOnce(&Quad::SolidifyGateBlock, kGateClosingDelay);
        }
    }
    m_color = color;
}

void Quad::RandomizeColor(int count, ColorDraw draw) {
    const QuadColors color = RandomColor(count, draw.allowBlack);
    // Black is exempt from the shift, so it stays black.
    SetQuadColor(draw.plusOne && color != ColorBlack ? static_cast<QuadColors>(color + 1) : color);
    if (draw.withEffect) {
        AudioManager::GetInstance()->PlaySoundEffect("ShiftColor.mp3");
        EmitGlow("glow2.png", /*life=*/0.5f, /*tinted=*/true);
    }
}

void Quad::SetQuadType(QuadType type) {
    m_type = type;
    Sprite& sprite = *GetSprite();
    sprite.SetScale(KindScale());
    sprite.SetLocalZ(IsTypeWithHighLocalZOrder() ? 1 : 0);
    const bool countsDown = type == QuadTypeBubble || type == QuadTypeMonster || type == QuadTypeChameleon;
    m_timerLabel->SetPosition(countsDown ? sprite.GetPosition() - m_cellSize / 3.0f : kParkingPlace);
    // Stops the idle animation of whatever was here before; only a friendly block starts a new
    // wait below.
    m_idleCounter = 0;
    // A normal block keeps the texture that SetQuadColor() gave it. This is also how the food
    // under broken ice stays in view.
    if (type == QuadTypeNormal) {
        return;
    }

    if (IsPowerUpQuad()) {
        // A new power-up waits a full period before its first glow.
        m_glowTimer = 0;
    } else if (type == QuadTypeFriendly) {
        RestartIdleWait();
    } else if (type == QuadTypeGate) {
        m_gateArmed = true;
    }
    ScheduleRescale();
    if (const std::string picture = KindPicture(); !picture.empty()) {
        sprite.SetTexture(picture);
    }
    sprite.SetVisible(true);
}

/// Empty for the kinds that show frames, or just their colour.
std::string Quad::KindPicture() const {
    switch (m_type) {
        case QuadTypeLinePowerUp:
        case QuadTypeExplosionPowerUp:
        case QuadTypeColorPowerUp:
            // The number of the kind is part of the file name, so reordering the enum would ask
            // for other pictures.
            return "square_p" + std::to_string(m_type) + "_" + ColorWord(m_color) + m_spriteNameExtension;
        case QuadTypeCrate:
            return "CrateSprite.png";
        case QuadTypeCreator:
            return "FoodCreatorSprite.png";
        case QuadTypeBubble: {
            const bool neon = m_spriteNameExtension == FoodStyleExtension(FoodStyleNeon);
            return (neon ? "square_bubbleNeon_" : "square_bubble_") + ColorWord(m_color) + ".png";
        }
        case QuadTypeGate:
            return "square_gate.png";
        case QuadTypeNone:
            return "square_none.png";
        case QuadTypeIce:
        case QuadTypeChameleon:
            return ColorPicture(m_color, m_spriteNameExtension);
        default:
            return "";
    }
}

float Quad::KindScale() const {
    switch (m_type) {
        case QuadTypeBubble:
            return kEnlargedScale;
        case QuadTypeFriendly:
            return ChickenScale();
        case QuadTypeMonster:
            return MonsterScale();
        default:
            return 1;
    }
}

/// A bounce that the cell's last block began ends at scale 1, so an enlarged block is scaled again after it.
void Quad::ScheduleRescale() {
    const float scale = KindScale();
    // Exact comparison of floats works here, as MonsterScale() and KindScale() return these same
    // constants. A scale of 1 matches none of them and schedules nothing.
    if (scale == kEnlargedScale) {
        ScheduleOnce(&Quad::SetScaleDelayed, kRescaleDelay);
    } else if (scale == kMuchEnlargedScale) {
        ScheduleOnce(&Quad::SetScaleDelayed2, kRescaleDelay);
    } else if (scale == kSlightlyEnlargedScale) {
        ScheduleOnce(&Quad::SetScaleDelayed3, kRescaleDelay);
    }
}

void Quad::RestoreScale(float scale) {
    // The block may have moved on meanwhile.
    if (KindScale() == scale) {
        GetSprite()->SetScale(scale);
    }
}

void Quad::SetBlock(QuadColors color, QuadType type) {
    // Old frames go first, because removing them puts a blank picture on the sprite that would
    // cover the new one. SetupAnimation() comes last, since it needs the new colour and its frame
    // must replace the texture.
    if (!m_frames.empty()) {
        RemoveAnimations();
    }
    SetQuadColor(color);
    SetQuadType(type);
    if (type == QuadTypeMonster) {
        SetupAnimation(AnimationMonster);
    } else if (type == QuadTypeFriendly) {
        SetupAnimation(AnimationChickenIdle);
    }
}

void Quad::TakeBlockFrom(Quad& other) {
    SetBlock(other.m_color, other.m_type);
    SetTimer(other.m_timer);
    // Both calls test the kind, so at most one of them adds an overlay.
    SetupIceBlock();
    SetupChameleonBlock();
    if (m_overlay && other.m_overlay) {
        // Lets a chameleon's wheel carry on from the angle it had in the other cell.
        m_overlay->SetRotation(other.m_overlay->GetRotation());
    }
    m_partner = std::exchange(other.m_partner, nullptr);
    if (m_partner) {
        // Partners point at each other, so the far end must be turned to this cell as well, or it
        // would still point at the emptied one.
        m_partner->m_partner = this;
    }

    other.RemoveExtraSprite();
    // If the other cell is an armed gate that held a block, this starts its closing delay.
    other.SetBlock(ColorEmpty, QuadTypeNormal);
    other.SetTimer(kSpecialBlockCountdown);
}

void Quad::SetupIceBlock() {
    SetupOverlay(QuadTypeIce, "square_ice.png");
}

void Quad::SetupChameleonBlock() {
    SetupOverlay(QuadTypeChameleon, "ColorChanger.png");
}

void Quad::SetupOverlay(QuadType type, const std::string& picture) {
    if (m_type == type && !m_overlay) {
        m_overlay = AddSprite(BoardLayer(), picture, GetSprite()->GetPosition());
    }
}

void Quad::RemoveExtraSprite() {
    // Without an overlay the kind is left alone. With one, the kind goes back to normal along with
    // the sprite, while colour and texture stay.
    if (m_overlay) {
        SetQuadType(QuadTypeNormal);
        std::exchange(m_overlay, nullptr)->RemoveFromParent();
    }
}

void Quad::CloseGateIfDue() {
    if (m_gateArmed && IsScheduled(&Quad::SolidifyGateBlock)) {
        // Closes the gate without waiting out the delay. The call still scheduled does no harm: it
        // finds the gate disarmed and returns.
        SolidifyGateBlock(0);
    }
}

void Quad::SolidifyGateBlock(float /*delay*/) {
    // A cell that has been filled again stays armed, and its closing is scheduled anew when it is
    // next emptied.
    if (!m_gateArmed || m_color != ColorEmpty) {
        return;
    }
    // A block still falling into this cell puts the closing off by another 0.2 seconds, as often
    // as needed.
    if (m_incoming && m_incoming->GetIsFalling()) {
        ScheduleOnce(&Quad::SolidifyGateBlock, kGateClosingDelay);
        return;
    }
    m_gateArmed = false;
    // Must come before SetupBackgroundSprite(), which reads it to decide whether the background
    // stays.
    m_isWall = true;
    m_isFalling = false;
    SetQuadColor(ColorWall);
    RemoveAnimations();
    SetupBackgroundSprite();
}

}  // namespace crumb
