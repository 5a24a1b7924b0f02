#pragma once

#include "engine/resources/ParticleDefinition.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

namespace crumb {

/// Plays a particle effect once, and removes itself when the last particle has died. It never touches rand(), which
/// belongs to the game.
class ParticleEmitter : public Node {
public:
    /// Every particle shows the area of the picture, in points from its top left.
    ParticleEmitter(const std::string& file, const std::string& picture, const Rect& area);

    static Ref<ParticleEmitter> create(const std::string& file, const std::string& picture, const Rect& area) {
        return std::make_shared<ParticleEmitter>(file, picture, area);
    }

    /// This emitter's own copy, to be adjusted before its first frame.
    ParticleDefinition& Definition() { return m_definition; }
    const std::string& GetPictureName() const { return m_texture->name; }

    bool ShowsIn(const Rect& /*area*/, const Transform& /*transform*/) const override { return true; }
    void Draw(Graphics& graphics, const Transform& transform) override;

private:
    /// What a particle is born with. The rest follows from its age, so an effect that is not drawn costs nothing.
    struct Particle {
        float birth;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        ColorF startColor;
        ColorF endColor;
    };

    void Tick(float dt);
    void CreateParticles();
    Vec2 PositionAt(const Particle& particle, float age) const;

    ParticleDefinition m_definition;
    Ref<Texture> m_texture;
    Rect m_area;
    unsigned m_seed;
    float m_time = 0;
    std::vector<Particle> m_particles;
};

}  // namespace crumb
