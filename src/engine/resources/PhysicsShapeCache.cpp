/*
 * Reads named collision shapes from property lists and puts their boxes on Box2D bodies. Sizes are
 * converted from points to metres and limited once, on loading, so that attaching a shape only
 * copies stored values. A shape has to be loaded before it is asked for; an unknown name is logged
 * and yields an empty shape.
 */
#include "engine/resources/PhysicsShapeCache.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/PropertyList.h"

namespace crumb {

std::unique_ptr<PhysicsShapeCache> PhysicsShapeCache::s_pInstance;

PhysicsShapeCache* PhysicsShapeCache::GetInstance() {
    return InstanceForThisRun(s_pInstance, std::make_unique<PhysicsShapeCache>);
}

void PhysicsShapeCache::AddShapesFromFile(const std::string& name) {
    AddShapes(Engine::Get().GetAssets().ReadPropertyList(name));
}

void PhysicsShapeCache::AddShapes(const PropertyList& file) {
    // Box2D aborts on a box that is very small or very large, in metres.
    constexpr float kSmallest = 0.01f;
    constexpr float kLargest = 100;
    // At least 1, so a scale of 0 cannot cause a division by zero.
    const float pointsPerMetre = std::max(file["pointsPerMetre"].Number(), 1.0f);

    for (const PropertyList& entry : file["shapes"].Items()) {
        Shape shape{{entry["anchorX"].Number(), entry["anchorY"].Number()}, {}};
        for (const PropertyList& fixture : entry["fixtures"].Items()) {
            // At 32 points per metre, 64x32 points become 2x1 metres, stored below as half sizes
            // of 1x0.5.
            const Vec2 size = Vec2{fixture["width"].Number(), fixture["height"].Number()} / pointsPerMetre;
            // The lower limit keeps the density above zero, so each box adds mass to a dynamic
            // body.
            shape.fixtures.push_back({
                .density = std::max(fixture["density"].Number(), kSmallest),
                .friction = fixture["friction"].Number(),
                .restitution = fixture["restitution"].Number(),
                .category = static_cast<int>(fixture["category"].Number()),
                .mask = static_cast<int>(fixture["mask"].Number()),
                .halfSize = glm::clamp(size / 2.0f, kSmallest, kLargest),
            });
        }
        // A later shape of the same name replaces the earlier one.
        m_shapes[entry.Name()] = std::move(shape);
    }
}

void PhysicsShapeCache::AddFixturesToBody(b2Body* body, const std::string& shape) const {
    for (const Fixture& fixture : Find(shape).fixtures) {
        b2PolygonShape box;
        // SetAsBox takes half the width and height, and centres the box on the body's origin.
        box.SetAsBox(fixture.halfSize.x, fixture.halfSize.y);
        b2FixtureDef definition;
        // A pointer to a local is enough, because CreateFixture clones the shape.
        definition.shape = &box;
        definition.density = fixture.density;
        definition.friction = fixture.friction;
        definition.restitution = fixture.restitution;
        definition.filter.categoryBits = static_cast<uint16>(fixture.category);
        // Only the low 16 bits count: a mask of -1 becomes 65535, which accepts every category.
        definition.filter.maskBits = static_cast<uint16>(fixture.mask);
        body->CreateFixture(&definition);
    }
}

Vec2 PhysicsShapeCache::AnchorPointForShape(const std::string& shape) const {
    return Find(shape).anchor;
}

const PhysicsShapeCache::Shape& PhysicsShapeCache::Find(const std::string& shape) const {
    // Static because it is returned by reference; having no fixtures, it leaves a body as it was.
    static const Shape nothing;
    const auto found = m_shapes.find(shape);
    if (found == m_shapes.end()) {
        LogError("missing physics shape: " + shape);
        return nothing;
    }
    return found->second;
}

}  // namespace crumb
