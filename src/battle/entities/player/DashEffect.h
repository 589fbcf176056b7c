#pragma once

#include "anim/AnimationDelegate.h"
#include "engine/scene/Node.h"

// What surrounds a dashing plane, which keeps it at its own position: the bow wave, the wake, and the speed
// lines that rush past.
class DashEffect : public engine::Node, public AnimationDelegate {
public:
    // Null when its animation cannot be loaded.
    static DashEffect* create() { return engine::make<DashEffect>(); }
    bool init() override;
    void cycle();

    void show(bool withLeadIn);
    // Lets everything die away.
    void windDown();
    // Hides the bow wave and the wake at once.
    void cutOff();

    void animationDidFinish(AnimationElement* element) override;

private:
    AnimationElement* m_bowWave = nullptr;
    AnimationElement* m_wake = nullptr;
    AnimationElement* m_speedLines = nullptr;
};
