/*
 * Simulates square particles and draws each as a quad. update() emits those due, steps the living
 * ones and erases the dead, in that order, so a new particle is stepped once before it is first
 * drawn. The random values are rolled at birth, and start and end values become a value with a
 * constant change per second. A position is an offset from the emitter, and draw() decides whether
 * that means its place at the particle's birth or its place now.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/gfx/Renderer.h"
#include "engine/nodes/ParticleBatch.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMostParticles = 100000;
// After the game and the widgets have moved the emitter.
constexpr int kUpdatePriority = 1;

// Every system starts somewhere else, and a run still repeats exactly.
uint32_t nextSeed()
{
    constexpr uint32_t kGoldenRatio = 0x9E3779B9;
    static uint32_t seed = 0;
    seed += kGoldenRatio;
    // The lowest bit is set because the shifts and xors in roll() would turn a zero state into
    // zero for ever.
    return seed | 1;
}

uint8_t toChannel(float fraction)
{
    // Limited before the conversion, as a float outside the range of the integer type has no
    // defined result. The fraction is cut off: 0.5 gives 127.
    return static_cast<uint8_t>(std::min(std::max(0.0f, fraction), 1.0f) * 255);
}

Point direction(float degrees)
{
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

} // namespace

bool ParticleSystem::init(const ParticleSettings& settings)
{
    // Tested before anything else, so a refused system is not scheduled. Zero is allowed and
    // leaves no room for particles.
    if (settings.maxParticles < 0 || settings.maxParticles > kMostParticles)
        return false;
    m_settings = settings;
    m_random = nextSeed();
    scheduleUpdate(kUpdatePriority);
    return true;
}

void ParticleSystem::setTexture(Texture* texture)
{
    m_texture = texture;
    m_textureRect.reset();
}

void ParticleSystem::setTextureWithRect(Texture* texture, const Rect& rect)
{
    m_texture = texture;
    m_textureRect = rect;
}

void ParticleSystem::setDuration(float seconds)
{
    m_settings.duration = seconds;
    // The time already spent does not count against the new duration. A system that has stopped
    // stays stopped.
    m_elapsed = 0;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    // Forgets the fraction of a particle carried over, so that a later resetSystem() does not
    // start with it.
    m_particlesDue = 0;
}

void ParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0;
    m_particles.clear();
}

void ParticleSystem::update(float dt)
{
    if (m_active)
        emit(dt);
    for (Particle& particle : m_particles)
        step(particle, dt);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.life <= 0; });

    // Kept last, so that no member is touched once the node has left its parent.
    if (m_autoRemove && !m_active && m_particles.empty())
        removeFromParent();
}

float ParticleSystem::roll(ParticleSettings::Spread spread)
{
    // A fixed value does not advance the generator, so giving a spread a variance shifts the
    // numbers of all later rolls.
    if (spread.variance == 0)
        return spread.mean;
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // Read as signed, the state runs from -2^31 to 2^31 - 1, and the factor 2^-31 brings that to
    // -1 to 1. With mean 10 and variance 4, a state of 0x40000000 gives 10 + 4 * 0.5 = 12.
    return spread.mean + spread.variance * static_cast<float>(static_cast<int32_t>(m_random)) * 0x1p-31f;
}

void ParticleSystem::emit(float dt)
{
    const float room = static_cast<float>(m_settings.maxParticles - getParticleCount());
    // Carries fractions from one update to the next: at 50 per second and a dt of 0.016, 0.8 is
    // due and nothing appears, then 1.6 is due, one appears and 0.6 remains. The limit by room
    // keeps a full system from saving up a burst for when particles die.
    m_particlesDue = std::min(room, m_particlesDue + m_settings.emissionRate * dt);
    if (m_particlesDue >= 1) {
        const Point origin = toWorldSpace({});
        for (; m_particlesDue >= 1; --m_particlesDue)
            m_particles.push_back(makeParticle(origin));
    }

    m_elapsed += dt;
    // Checked after emitting, so the update that passes the end still emits for its whole dt. A
    // duration of 0 therefore emits during one update.
    if (m_settings.duration != ParticleSettings::kEndless && m_elapsed > m_settings.duration)
        stopSystem();
}

ParticleSystem::Particle ParticleSystem::makeParticle(Point origin)
{
    Particle particle;
    // Rolled first because the ramps below divide by it. A life of 0 gives ramps that do not
    // change, and the particle is erased in the same update.
    particle.life = std::max(0.0f, roll(m_settings.life));
    particle.origin = origin;
    particle.position.x = roll({0, m_settings.positionVariance.x});
    particle.position.y = roll({0, m_settings.positionVariance.y});

    for (size_t channel = 0; channel < particle.color.size(); ++channel) {
        // Both ends are limited before the ramp is made, so the colour arrives at its end just as
        // life runs out. From 1 to 0 over 2 seconds is -0.5 per second.
        const float start = std::clamp(roll(m_settings.startColor[channel]), 0.0f, 1.0f);
        const float end = std::clamp(roll(m_settings.endColor[channel]), 0.0f, 1.0f);
        particle.color[channel] = Ramp::between(start, end, particle.life);
    }
    const float size = std::max(0.0f, roll(m_settings.startSize));
    // The mean alone marks this case; the variance of the end size is then ignored and nothing is
    // rolled for it.
    const bool keepsSize = m_settings.endSize.mean == ParticleSettings::kSameAsStart;
    particle.size =
        Ramp::between(size, keepsSize ? size : std::max(0.0f, roll(m_settings.endSize)), particle.life);
    const float spin = roll(m_settings.startSpin);
    particle.spin = Ramp::between(spin, roll(m_settings.endSpin), particle.life);
    launch(particle);
    return particle;
}

// Fills in the motion of the chosen mode and leaves the fields of the other at zero. It needs the
// life, and the spin that may be replaced here, to be set already.
void ParticleSystem::launch(Particle& particle)
{
    const float angle = roll(m_settings.angle);
    if (m_settings.mode == ParticleSettings::Mode::Radius) {
        const float radius = roll(m_settings.startRadius);
        const bool keepsRadius = m_settings.endRadius.mean == ParticleSettings::kSameAsStart;
        particle.orbitRadius =
            Ramp::between(radius, keepsRadius ? radius : roll(m_settings.endRadius), particle.life);
        particle.orbitAngle = {angle, roll(m_settings.turnPerSecond)};
        return;
    }
    particle.velocity = direction(angle) * roll(m_settings.speed);
    particle.radialAcceleration = roll(m_settings.radialAcceleration);
    particle.tangentialAcceleration = roll(m_settings.tangentialAcceleration);
    // Negated because atan2 counts counter-clockwise and spin clockwise: a particle flying
    // straight up gets -90. Only the starting value is replaced; the change per second from
    // startSpin to endSpin still applies.
    if (m_settings.rotationIsDirection)
        particle.spin.value = -std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree;
}

void ParticleSystem::step(Particle& particle, float dt) const
{
    particle.life -= dt;
    if (m_settings.mode == ParticleSettings::Mode::Radius) {
        particle.orbitAngle.step(dt);
        particle.orbitRadius.step(dt);
        // Replaces the position outright, so the offset rolled from positionVariance has no effect
        // in radius mode.
        particle.position = direction(particle.orbitAngle.value) * particle.orbitRadius.value;
    } else {
        const float distance = particle.position.length();
        // Exactly at the emitter there is no outward direction. The zero vector avoids a division
        // by zero and leaves gravity as the only pull for this step.
        const Point outward = distance > 0 ? particle.position / distance : Point();
        // The tangent is the outward direction turned a quarter counter-clockwise: (1, 0) becomes
        // (0, 1).
        const Point acceleration = m_settings.gravity + outward * particle.radialAcceleration +
                                   Point(-outward.y, outward.x) * particle.tangentialAcceleration;
        // The velocity changes first and the position then uses the new one; swapping the two
        // lines would change the paths.
        particle.velocity += acceleration * dt;
        particle.position += particle.velocity * dt;
    }
    for (Ramp& channel : particle.color)
        channel.step(dt);
    particle.size.step(dt);
    particle.spin.step(dt);
}

Texture* ParticleSystem::drawnTexture() const
{
    // Looked up at each draw, so moving the system into or out of a batch takes effect without
    // further calls.
    const auto* batch = dynamic_cast<const ParticleBatch*>(getParent());
    return batch && batch->getTexture() ? batch->getTexture() : m_texture.get();
}

void ParticleSystem::draw(const Transform& toWorld)
{
    Texture* texture = m_particles.empty() ? nullptr : drawnTexture();
    if (!texture)
        return;
    Renderer& renderer = Renderer::instance();
    renderer.setMaterial(texture, m_settings.blend);

    Quad quad;
    quad.area = m_textureRect ? texture->areaOf(*m_textureRect) : TextureArea();
    Transform emitter = toWorld;
    for (const Particle& particle : m_particles) {
        // Only the translation is replaced by the birthplace; the emitter's current rotation and
        // scale still apply to free particles.
        if (m_positionType == PositionType::Free) {
            emitter.tx = particle.origin.x;
            emitter.ty = particle.origin.y;
        }
        const float half = std::max(0.0f, particle.size.value) / 2;
        // Half the square's side, turned by the spin, which is negated because direction() counts
        // counter-clockwise. For size 10 and spin 90, `right` is (0, -5) and `up` is (5, 0), so
        // the top left corner lies at (5, 5) from the centre.
        const Point right = (particle.spin.value == 0 ? Point(1, 0) : direction(-particle.spin.value)) * half;
        const Point up(-right.y, right.x);
        quad.topLeft = particle.position - right + up;
        quad.bottomLeft = particle.position - right - up;
        quad.topRight = particle.position + right + up;
        quad.bottomRight = particle.position + right - up;
        const auto& [red, green, blue, alpha] = particle.color;
        quad.color = {toChannel(red.value), toChannel(green.value), toChannel(blue.value),
                      toChannel(alpha.value)};
        renderer.draw(quad, emitter);
    }
}

} // namespace engine
