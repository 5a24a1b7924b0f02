#pragma once

#include <string>

#include "engine/widgets/Sprite.h"

namespace crumb {

/// The picture or the animated pattern behind the boards: that of the zone in which the map last started a level.
class ZoneBackground {
public:
    explicit ZoneBackground(Node& screen) : m_screen(screen) {}

    /// Reads the zone from the store. The sprite is kept for as long as the zone's picture stays the same.
    void SetUp(bool visible);
    void Animate(float dt);

private:
    void SetupBg(const std::string& name, Color tint, const std::string& shaderName);

    Node& m_screen;
    Sprite* m_backgroundShaderSprite = nullptr;
    std::string m_backgroundName;
    float m_shaderTime = 0;
};

}  // namespace crumb
