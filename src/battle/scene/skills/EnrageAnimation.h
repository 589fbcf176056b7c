#pragma once

#include "anim/AnimationDelegate.h"
#include "services/graphics/XSprite.h"

#include <array>

// The overlay that proclaims a rampage. It plays once; the rampage goes on after it has gone.
class EnrageAnimation : public XSprite, public AnimationDelegate {
public:
    static EnrageAnimation* create() { return engine::make<EnrageAnimation>(); }
    bool init() override;

    void playAnimation();
    void stopAnimation();
    void cycle(float) override;
    void animationDidFinish(AnimationElement* element) override;

private:
    // Descendants, from back to front. Each plays the animation of its index, and the last ends the overlay.
    std::array<AnimationElement*, 4> m_elements{};
};
