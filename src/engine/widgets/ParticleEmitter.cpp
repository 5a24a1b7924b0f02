/*
 * Plays an effect as a function of time: Tick advances the clock, and Draw works out each
 * particle's place, size, turn and colour from its age. The particles are created together at the
 * first draw, from a seed taken in the constructor, so later changes to the definition's count,
 * speeds or colours no longer reach them. Drag, gravity and duration are still read afterwards.
 * The end is decided by time alone, whether or not anything was drawn.
 */
#include "engine/widgets/ParticleEmitter.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <random>

#include "engine/Engine.h"
#include "engine/widgets/Painting.h"

namespace crumb {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Color ToColor(ColorF color) {
    // The conversion drops fractions and needs channels from 0 to 1; CreateParticles clamps both
    // end colours, and the mix stays between them.
    const glm::vec<4, std::uint8_t> channels(color * 255.0f);
    return {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const std::string& file, const std::string& picture, const Rect& area)
    : m_definition(Engine::Get().GetAssets().GetParticles(file)),
      m_texture(Engine::Get().GetAssets().GetTexture(picture)),
      m_area(area),
      m_seed(Engine::Get().NextEffectSeed()) {
    Schedule(&ParticleEmitter::Tick);
}

void ParticleEmitter::Tick(float dt) {
    m_time += dt;
    // Births come before the duration is over, and no life exceeds its value plus the size of its
    // variance. With duration 2, life 1 and variance 0.5, nothing is left after 3.5.
    if (m_time > m_definition.duration + m_definition.life.value + std::abs(m_definition.life.variance)) {
        RemoveFromParent();
    }
}

void ParticleEmitter::CreateParticles() {
    std::mt19937 generator(m_seed);
    const auto spread = [&] { return std::uniform_real_distribution<float>(-1, 1)(generator); };
    const auto number = [&](ParticleDefinition::Varied<float> range) {
        return range.value + range.variance * spread();
    };
    const auto color = [&](ParticleDefinition::Varied<ColorF> range) {
        return glm::clamp(range.value + range.variance * ColorF{spread(), spread(), spread(), spread()}, 0.0f, 1.0f);
    };

    const ParticleDefinition& effect = m_definition;
    for (int index = 0; index < effect.count; ++index) {
        // Births are spread evenly from 0: four particles over a duration of 2 are born at 0, 0.5,
        // 1 and 1.5.
        m_particles.push_back({
            .birth = effect.duration * static_cast<float>(index) / static_cast<float>(effect.count),
            .life = number(effect.life),
            .origin = effect.source.value + effect.source.variance * Vec2{spread(), spread()},
            .velocity = Heading(number(effect.angle)) * number(effect.speed),
            .startSize = std::max(number(effect.startSize), 0.0f),
            .endSize = std::max(number(effect.endSize), 0.0f),
            .rotation = number(effect.startRotation),
            .spin = number(effect.spin),
            .startColor = color(effect.startColor),
            .endColor = color(effect.endColor),
        });
    }
}

Vec2 ParticleEmitter::PositionAt(const Particle& particle, float age) const {
    constexpr float kNegligibleDrag = 0.01f;
    const float drag = m_definition.drag;
    // Tiny drag would make the divisions below blow up, so it counts as none and plain
    // acceleration applies.
    if (drag < kNegligibleDrag) {
        return particle.origin + particle.velocity * age + m_definition.gravity * (age * age / 2);
    }
    // The velocity decays toward the one at which drag and gravity balance.
    const Vec2 terminal = m_definition.gravity / drag;
    // The last factor is (1 - e^(-drag * age)) / drag, and expm1 keeps it precise for small
    // exponents. With drag 2 and no gravity it nears 0.5, so a particle ends up half its starting
    // velocity away from its origin.
    return particle.origin + terminal * age + (particle.velocity - terminal) * (-std::expm1(-drag * age) / drag);
}

void ParticleEmitter::Draw(Graphics& graphics, const Transform& transform) {
    if (m_particles.empty()) {
        CreateParticles();
    }
    ImageQuad quad{
        .topLeftUv = m_area.origin / m_texture->size,
        .bottomRightUv = glm::min((m_area.origin + m_area.size) / m_texture->size, 1.0f),
        .color = {},
        .additive = m_definition.additive,
    };
    for (const Particle& particle : m_particles) {
        const float age = m_time - particle.birth;
        // This also skips a life of zero or less, which the variance can produce, and so keeps the
        // division below valid.
        if (age < 0 || age >= particle.life) {
            continue;
        }
        const float progress = age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        const Vec2 across = Heading(particle.rotation + particle.spin * age) * size;
        // The second axis is the first turned by a quarter, at the same length, so the unit square
        // around the origin becomes a turned square with sides of `size`.
        const Transform placed{across, {-across.y, across.x}, PositionAt(particle, age)};
        quad.corners = CornersOf({{-0.5f, -0.5f}, {1, 1}}, Combine(transform, placed));
        quad.color = ToColor(glm::mix(particle.startColor, particle.endColor, progress));
        Paint(graphics, *m_texture, quad);
    }
}

}  // namespace crumb
