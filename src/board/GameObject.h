#pragma once

#include <box2d/b2_body.h>

#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"

namespace crumb {

inline constexpr float kPointsPerMetre = 32;

using FrameList = std::vector<Ref<SpriteFrame>>;

/// A board object: a sprite that may follow a physics body. The body belongs to its world.
class GameObject : public Node {
public:
    /// The object that a body was made for, or null.
    static GameObject* OfBody(b2Body& body);

    /// Puts the sprite on the body.
    virtual void tick(float dt);

    Sprite* GetSprite() const { return m_sprite.get(); }
    void SetSprite(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }
    void AddSpriteTo(Node& parent) const { parent.AddChild(m_sprite); }

    b2Body* GetBody() const { return m_body; }
    /// Makes the body where the sprite stands. Without a sprite it does nothing.
    void InitBody(const std::string& shapeName, b2BodyType bodyType, b2World& world);
    void PlaceSpriteOnBody() { m_sprite->SetPosition(BodyPosition()); }

protected:
    /// The frames `prefix`1.png to `prefix``count`.png of a loaded sheet.
    static FrameList NumberedFrames(const std::string& prefix, int count);

    /// In points.
    Vec2 BodyPosition() const { return Vec2(m_body->GetPosition().x, m_body->GetPosition().y) * kPointsPerMetre; }
    void SetBodyPosition(Vec2 position);
    void DestroyBody();

private:
    Ref<Sprite> m_sprite;
    b2Body* m_body = nullptr;
};

}  // namespace crumb
