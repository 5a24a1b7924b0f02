#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace crumb {

class PropertyList;

/// Red, green, blue and alpha from 0 to 1.
using ColorF = glm::vec4;

inline ColorF ToColorF(Color color) {
    return ColorF(color.r, color.g, color.b, color.a) / 255.0f;
}

/// A particle effect. Lengths are in points, times in seconds, angles in degrees anticlockwise from the x axis.
struct ParticleDefinition {
    /// Each particle draws its own value within the variance on either side.
    template <class T>
    struct Varied {
        T value{};
        T variance{};
    };

    static ParticleDefinition Read(const PropertyList& file);

    float duration = 0;  ///< of the emission
    int count = 0;
    Varied<float> life;
    Varied<float> angle;
    Varied<float> speed;
    Varied<float> startSize;
    Varied<float> endSize;
    Varied<float> startRotation;
    Varied<float> spin;
    Varied<Vec2> source;
    Vec2 gravity{};
    float drag = 0;
    Varied<ColorF> startColor;
    Varied<ColorF> endColor;
    bool additive = false;
};

}  // namespace crumb
