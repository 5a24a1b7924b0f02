/*
 * Produces the particles and sounds of a block and clears the block when it is destroyed.
 * DestroyQuad() leads: it emits debris, glow and sound while colour and kind are still known, and
 * only then resets them. The emitters load a particle file and override parts of its definition,
 * so whatever they don't set comes from that file.
 */
#include <utility>

#include "board/Quad.h"
#include "foundation/AudioManager.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kGlowZ = 9;
constexpr int kDebrisZ = 10;

bool HasExtraLargeAssets() {
    return ZoUtils::GetAssetsSizeLoaded() == AssetsSizeLoaded::ExtraLarge;
}

const char* DebrisPicture(QuadColors color, QuadType type) {
    constexpr const char* kCrumbs = "breadCrumsParticle1.png";
    // The kind is tested before the colour, so ice gives glass splinters whatever food it holds.
    // The coin is tossed once per burst, so all its pieces share one picture.
    if (type == QuadTypeCrate) {
        return CoinToss() ? "woodParticle2.png" : "woodParticle1.png";
    }
    if (type == QuadTypeIce) {
        return CoinToss() ? "ice_glass_particle.png" : "ice_glass_particle2.png";
    }
    switch (color) {
        case ColorRed:
        case ColorGreen:
            return CoinToss() ? "LetuceParticle.png" : kCrumbs;
        case ColorBlue:
            return CoinToss() ? "friesParticle1.png" : "friesParticle2.png";
        default:
            return kCrumbs;
    }
}

}  // namespace

// Glows and flames start off their block's centre; the source offset in their files brings them back onto it.

void Quad::EmitGlow(const std::string& picture, std::optional<float> life, bool tinted) {
    // Scales with the cell: a cell of 40 by 40 gives (60, -60) with extra large assets and (32,
    // -32) otherwise.
    const Vec2 offset = m_cellSize * Vec2(1, -1) * (HasExtraLargeAssets() ? 1.5f : 0.8f);
    ParticleDefinition& glow =
        AddParticles(BoardLayer(), "particles_glow.plist", picture, GetSprite()->GetPosition() + offset, kGlowZ)
            ->Definition();
    if (tinted) {
        glow.startColor.value = ToColorF(GetQuadRealColor());
        // The same colour with no alpha, so the glow fades out without changing hue.
        glow.endColor.value = ToColorF(GetQuadRealColor().WithAlpha(0));
    }
    if (life) {
        glow.life.value = *life;
    }
}

void Quad::EmitFireParticle(bool vertical) {
    const char* file = vertical ? "particles_fire_vertical.plist" : "particles_fire.plist";
    const Vec2 offset = m_cellSize * (vertical ? Vec2(0.25f, 0) : Vec2(0, HasExtraLargeAssets() ? -1 : -0.5f));
    ParticleDefinition& fire =
        AddParticles(BoardLayer(), file, "glow.png", GetSprite()->GetPosition() + offset, kDebrisZ)->Definition();
    const ColorF tint = ToColorF(GetQuadRealColor());
    // Each colour channel varies by its own value, so a channel that is 0 in the tint gets no
    // spread.
    fire.startColor = {.value = tint, .variance = {tint.r, tint.g, tint.b, 0.1f}};
    fire.endColor = {.value = ToColorF(colors::kBlack)};
}

void Quad::DestroyQuad() {
    if (m_type != QuadTypeFriendly) {
        EmitDebris();
    }
    EmitGlow();
    PlayDestructionSound();

    // Has to be read before RemoveExtraSprite(), which turns ice into a normal block. Breaking ice
    // uses up only the ice; the food keeps its colour and stays on the board.
    const bool foodSurvives = m_type == QuadTypeIce;
    RemoveExtraSprite();
    SetQuadType(QuadTypeNormal);
    if (!foodSurvives) {
        RemoveAnimations();
        // Follows RemoveAnimations(), whose blank frame would otherwise replace the empty cell's
        // picture. On an armed gate this also starts the closing delay.
        SetQuadColor(ColorEmpty);
    }
    TurnOnGlowingPulse(kDefaultGlowPeriod);
    if (m_partner) {
        // Clears both ends of the pair. Each block then takes down its own outline on its next
        // tick.
        std::exchange(m_partner, nullptr)->m_partner = nullptr;
    }
}

void Quad::EmitDebris() {
    ParticleEmitter* burst = AddParticles(BoardLayer(), "particles_wood2.plist", DebrisPicture(m_color, m_type),
                                          GetSprite()->GetPosition(), kDebrisZ);
    // Crates keep the size and colours of the particle file.
    if (m_type == QuadTypeCrate) {
        return;
    }
    ParticleDefinition& crumbs = burst->Definition();
    // With this variance, sizes run from 8 to 32.
    crumbs.startSize = crumbs.endSize = {.value = 20, .variance = 12};
    if (m_color == ColorPurple || m_color == ColorBlack) {
        crumbs.startColor.value = ToColorF(m_color == ColorPurple ? colors::kMagenta : colors::kBlack);
    }
    if (m_type == QuadTypeIce) {
        burst->SetScale(3);
    }
}

void Quad::PlayDestructionSound() const {
    const AudioManager& audio = *AudioManager::GetInstance();
    // Black wins over the kind, so a black bubble sounds burnt and doesn't pop.
    if (m_color == ColorBlack) {
        audio.PlaySoundEffect("toastBurnt.mp3");
    } else if (m_type == QuadTypeBubble) {
        audio.PlaySoundEffect("bubblePop.mp3");
    } else {
        audio.PlaySoundEffect(CoinToss() ? "food2.mp3" : "food.mp3", "heavy");
    }
    // Comes on top of the sound of the food inside.
    if (m_type == QuadTypeIce) {
        audio.PlaySoundEffect("iceBreak.mp3");
    }
}

}  // namespace crumb
