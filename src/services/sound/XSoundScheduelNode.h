#pragma once

#include "engine/scene/Node.h"

// Carries the music's volume as its scale, so that a scale action is a fade. It is in no scene: it runs
// from init() until stop().
class XSoundScheduelNode : public engine::Node {
public:
    static XSoundScheduelNode* create() { return engine::make<XSoundScheduelNode>(); }
    bool init() override;
    void stop();
    void update(float dt) override;

private:
    float m_appliedVolume = 1;
};
