/*
 * Builds a particle effect from a property list by composing key names, and limits the values that
 * must not be negative or too large.
 */
#include "engine/resources/ParticleDefinition.h"

#include <algorithm>

#include "engine/resources/PropertyList.h"

namespace crumb {
namespace {

constexpr int kMaxParticles = 2000;

ColorF ReadColor(const PropertyList& channels) {
    const auto& items = channels.Items();
    // Anything but exactly four channels counts as all zeros, which as a variance means no
    // variation.
    if (items.size() != 4) {
        return {};
    }
    return {items[0].Number(), items[1].Number(), items[2].Number(), items[3].Number()};
}

}  // namespace

ParticleDefinition ParticleDefinition::Read(const PropertyList& file) {
    const auto number = [&](const std::string& key) { return file[key].Number(); };
    // Pairs a key with its variance: "life" reads "life" and "lifeVariance".
    const auto varied = [&](const std::string& key) { return Varied<float>{number(key), number(key + "Variance")}; };
    // "gravity" reads "gravityX" and "gravityY".
    const auto point = [&](const std::string& key) { return Vec2{number(key + "X"), number(key + "Y")}; };
    const auto color = [&](const std::string& key) {
        return Varied<ColorF>{ReadColor(file[key]), ReadColor(file[key + "Variance"])};
    };
    // Negative durations and drags become 0. The count is cut to a whole number and kept in range:
    // 5000 gives 2000, and -3 gives 0.
    return {
        .duration = std::max(number("duration"), 0.0f),
        .count = std::clamp(static_cast<int>(number("count")), 0, kMaxParticles),
        .life = varied("life"),
        .angle = varied("angle"),
        .speed = varied("speed"),
        .startSize = varied("startSize"),
        .endSize = varied("endSize"),
        .startRotation = varied("startRotation"),
        .spin = varied("spin"),
        .source = {point("offset"), point("spread")},
        .gravity = point("gravity"),
        .drag = std::max(number("drag"), 0.0f),
        .startColor = color("startColor"),
        .endColor = color("endColor"),
        .additive = file["additive"].Bool(),
    };
}

}  // namespace crumb
