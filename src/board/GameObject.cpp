/*
 * Ties a sprite to a Box2D body and converts between points and metres. InitBody takes the body's
 * place from the sprite; from then on the body leads, and each tick puts the sprite back on it.
 */
#include "board/GameObject.h"

#include <box2d/b2_world.h>

#include "engine/Engine.h"
#include "engine/resources/PhysicsShapeCache.h"

namespace crumb {
namespace {

b2Vec2 ToMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}

}  // namespace

GameObject* GameObject::OfBody(b2Body& body) {
    // The pointer is the one InitBody stored; a body made without one gives null.
    return reinterpret_cast<GameObject*>(body.GetUserData().pointer);
}

void GameObject::tick(float /*dt*/) {
    PlaceSpriteOnBody();
}

void GameObject::InitBody(const std::string& shapeName, b2BodyType bodyType, b2World& world) {
    if (!m_sprite) {
        return;
    }
    b2BodyDef definition;
    definition.type = bodyType;
    definition.position = ToMetres(m_sprite->GetPosition());
    // The body keeps this address, so the object must outlive the body or call DestroyBody first.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.allowSleep = false;
    // Box2D then sweeps the body against other moving bodies too, so a fast one does not pass
    // through them.
    definition.bullet = true;
    m_body = world.CreateBody(&definition);

    const PhysicsShapeCache& shapes = *PhysicsShapeCache::GetInstance();
    shapes.AddFixturesToBody(m_body, shapeName);
    m_sprite->SetAnchor(shapes.AnchorPointForShape(shapeName));
}

FrameList GameObject::NumberedFrames(const std::string& prefix, int count) {
    FrameList frames;
    for (int number = 1; number <= count; ++number) {
        frames.push_back(Engine::Get().GetAssets().GetSpriteFrame(prefix + std::to_string(number) + ".png"));
    }
    return frames;
}

void GameObject::SetBodyPosition(Vec2 position) {
    // Also turns the body back to angle 0. The sprite stays behind until it is next placed.
    m_body->SetTransform(ToMetres(position), 0);
}

void GameObject::DestroyBody() {
    if (m_body) {
        // Box2D does not allow this while the world is stepping, as in a contact callback. The
        // body's fixtures go with it.
        m_body->GetWorld()->DestroyBody(m_body);
        m_body = nullptr;
    }
}

}  // namespace crumb
