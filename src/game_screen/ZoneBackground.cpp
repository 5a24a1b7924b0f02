/*
 * Reads the zone's picture, colour and shader name from the store and keeps one sprite for them
 * behind the boards. SetUp builds a new sprite only when the picture's name changes, but renews
 * tint, visibility and uniforms on each call. Animate feeds the running time to whichever sprite
 * is current.
 */
#include "game_screen/ZoneBackground.h"

#include <algorithm>

#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {
namespace {

/// A little larger than the screen, so that a shake bares no edge.
constexpr float kOversize = 1.1f;
// At this rate u_timePassed grows by 1 in 12.5 seconds.
constexpr float kShaderTimePerSecond = 0.08f;
constexpr float kShaderBrightness = -0.1f;

// Clamps before the cast, because converting a float outside the byte's range is undefined: 300
// gives 255, and 0.5 is cut to 0.
std::uint8_t ToChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

void ZoneBackground::SetUp(bool visible) {
    std::string name = Store().GetString(keys::kBackground);
    const float red = Store().GetFloat(keys::kBackgroundRed);
    const float green = Store().GetFloat(keys::kBackgroundGreen);
    const float blue = Store().GetFloat(keys::kBackgroundBlue);
    Color tint{ToChannel(red), ToChannel(green), ToChannel(blue)};
    if (name.empty()) {
        name = ForestPicture();
        tint = colors::kWhite;
    }

    // On the first call m_backgroundName is still empty, so the sprite used below gets built here.
    // A new colour alone needs no new sprite, as the tint is set again afterwards.
    if (name != m_backgroundName) {
        SetupBg(name, tint, Store().GetString(keys::kBackgroundShader));
    }
    m_backgroundShaderSprite->SetColor(tint);
    m_backgroundShaderSprite->SetVisible(visible);
    // Small components are no tint but an offset, which the shader adds to the pattern's colours.
    if (red < 1) {
        m_backgroundShaderSprite->SetUniform("u_colorMod", {red, green, blue});
    }
    m_backgroundShaderSprite->SetUniform("u_BrightnessMod", {kShaderBrightness});
}

void ZoneBackground::SetupBg(const std::string& name, Color tint, const std::string& shaderName) {
    if (m_backgroundShaderSprite) {
        m_backgroundShaderSprite->RemoveFromParent();
    }
    const Vec2 center = VisibleArea().Center();
    if (shaderName.empty()) {
        m_backgroundShaderSprite = AddSprite(m_screen, name, center, screen_z::kBackground);
    } else {
        const Vec2 size = ZoUtils::GetBgSize() * Vec2(ZoUtils::IsComputer() ? 3 : 1, 1);
        m_backgroundShaderSprite = ZoUtils::CreateSpriteWithShader(name + ".png", shaderName, tint, center, size,
                                                                   &m_screen, screen_z::kBackground);
    }
    // On a computer, pictures other than the forest keep the scale they were created with.
    if (!ZoUtils::IsComputer() || name == ForestPicture()) {
        m_backgroundShaderSprite->SetScale(kOversize);
    }
    m_backgroundName = name;
}

void ZoneBackground::Animate(float dt) {
    // Time runs on even before there is a sprite, and carries over when one replaces another.
    m_shaderTime += dt * kShaderTimePerSecond;
    if (m_backgroundShaderSprite) {
        m_backgroundShaderSprite->SetUniform("u_timePassed", {m_shaderTime, m_shaderTime});
    }
}

}  // namespace crumb
