#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Long against the period of any audible wave, so that the gain does not follow the wave's shape.
constexpr float kReleaseSeconds = 0.25f;

} // namespace

Limiter::Limiter(int sampleRate) : m_decayPerFrame(std::exp(-1 / (kReleaseSeconds * sampleRate))) {}

void Limiter::process(std::span<float> samples)
{
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        m_peak =
            std::max({kCeiling, m_peak * m_decayPerFrame, std::abs(samples[i]), std::abs(samples[i + 1])});
        const float gain = kCeiling / m_peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

} // namespace engine
