#pragma once

#include "engine/gfx/Texture.h"
#include "engine/nodes/ParticleSettings.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace engine {

// An emitter of square particles, stepped by the scheduler while it is on stage. It has a random generator
// of its own, so effects never disturb the game's numbers. The node's colour and opacity do not apply.
class ParticleSystem : public Node {
public:
    // Free particles stay where they were emitted; grouped ones move with the emitter.
    enum class PositionType { Free, Grouped };

    // Null for a negative or absurd particle count.
    static ParticleSystem* create(const ParticleSettings& settings) { return make<ParticleSystem>(settings); }
    bool init(const ParticleSettings& settings);

    // Inside a ParticleBatch the batch's texture is drawn instead, with this rectangle.
    void setTexture(Texture* texture);
    void setTextureWithRect(Texture* texture, const Rect& rect);
    Texture* getTexture() const { return m_texture; }

    ParticleSettings& settings() { return m_settings; }
    // Emission ends this many seconds from now, or never for ParticleSettings::kEndless.
    void setDuration(float seconds);
    float getDuration() const { return m_settings.duration; }
    void setPositionType(PositionType type) { m_positionType = type; }
    // Whether it leaves its parent once emission has ended and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }

    // True while it emits; its particles may live on afterwards.
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    void stopSystem();
    // Drops the living particles and emits anew.
    void resetSystem();

    void update(float dt) override;
    void draw(const Transform& toWorld) override;

private:
    struct Ramp {
        float value = 0;
        float perSecond = 0;

        static Ramp between(float start, float end, float seconds)
        {
            return {start, seconds > 0 ? (end - start) / seconds : 0};
        }
        void step(float dt) { value += perSecond * dt; }
    };
    struct Particle {
        float life = 0;
        // Where the emitter stood in the world at the particle's birth, and the offset from there.
        Point origin;
        Point position;
        Point velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Ramp orbitAngle;
        Ramp orbitRadius;
        std::array<Ramp, 4> color;
        Ramp size;
        Ramp spin;
    };

    using Node::init;
    float roll(ParticleSettings::Spread spread);
    void emit(float dt);
    Particle makeParticle(Point origin);
    void launch(Particle& particle);
    void step(Particle& particle, float dt) const;
    Texture* drawnTexture() const;

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::optional<Rect> m_textureRect;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_particlesDue = 0;
    uint32_t m_random = 1;
    bool m_active = true;
    bool m_autoRemove = false;
};

} // namespace engine
