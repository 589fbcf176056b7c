#pragma once

#include "anim/AnimationDelegate.h"
#include "engine/scene/Node.h"

// The hand with which a menu's guide shows the next button: it comes in once and then taps for ever.
// Its fingertip is at the node's origin, and its owner steps it.
class PointingHand : public engine::Node, public AnimationDelegate {
public:
    // What a guide lays over the rest of its screen.
    static constexpr engine::Color kDimColor{0, 0, 0, 100};

    static PointingHand* create() { return engine::make<PointingHand>(); }
    bool init() override;

    // Shows the hand and lets it come in, also when it was already tapping.
    void point();
    void cycle();
    void animationDidFinish(AnimationElement* element) override;

private:
    // A child.
    AnimationElement* m_animation = nullptr;
};
