#pragma once

#include "anim/AnimationDelegate.h"

#include <vector>

// The wings of energy mode: four mirrored pairs of animations from the fighter's own file. Each opens, holds
// and closes with three animations in a row: 21 to 23 and 18 to 20 behind the hull, 12 to 14 and 15 to 17
// in front of it.
class WingEffects : public AnimationDelegate {
public:
    // The players become children of the hull's parent, which must outlive their use.
    void build(const AnimationElement* hull, int zBehind, int zInFront);
    void open();
    void close();
    void cycle();

    void animationDidFinish(AnimationElement* element) override;

private:
    struct Wing {
        AnimationElement* player = nullptr;
        int opening = 0;
    };

    std::vector<Wing> m_wings;
};
