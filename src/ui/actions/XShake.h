#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// Makes its node jump once a period to a random place within the amplitudes (points) of where it started,
// and puts it back at the end, also when cut short. With a period of 0 it jumps every frame.
class XShake : public engine::Action {
public:
    static XShake* create(float seconds, float period, float amplitudeX, float amplitudeY)
    {
        return engine::pooled<XShake>(seconds, period, engine::Point(amplitudeX, amplitudeY));
    }
    XShake(float seconds, float period, engine::Point amplitude)
        : Action(seconds), m_period(period), m_amplitude(amplitude)
    {
    }

    void update(float fraction) override;

private:
    void start() override;
    void stop() override;

    float m_period;
    engine::Point m_amplitude;
    engine::Point m_home;
    int m_lastPeriod = 0;
};
