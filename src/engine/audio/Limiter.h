#pragma once

#include <span>

namespace engine {

// Keeps a stereo mix within full scale without clipping it: a peak turns the gain down at once, and the
// gain then creeps back up. A mix that never reaches the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    explicit Limiter(int sampleRate);
    // The samples are left and right in turn.
    void process(std::span<float> samples);

private:
    float m_decayPerFrame = 0;
    float m_peak = kCeiling;
};

} // namespace engine
