#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class b2Body;

namespace crumb {

class PropertyList;

/// Named Box2D shapes, read from a property list.
class PhysicsShapeCache {
public:
    static PhysicsShapeCache* GetInstance();

    void AddShapesFromFile(const std::string& name);
    void AddShapes(const PropertyList& file);
    void AddFixturesToBody(b2Body* body, const std::string& shape) const;
    /// As a fraction of the sprite's size.
    Vec2 AnchorPointForShape(const std::string& shape) const;

private:
    struct Fixture {
        float density;
        float friction;
        float restitution;
        int category;
        int mask;
        Vec2 halfSize;  ///< of a box around the body's origin, in metres
    };
    struct Shape {
        Vec2 anchor{0.5f, 0.5f};
        std::vector<Fixture> fixtures;
    };

    const Shape& Find(const std::string& shape) const;

    static std::unique_ptr<PhysicsShapeCache> s_pInstance;
    std::map<std::string, Shape> m_shapes;
};

}  // namespace crumb
