#pragma once

class AnimationElement;

// The short red tint of a body that took a hit. A hit during the flash does not restart it, so a body under
// steady fire blinks.
class HitFlash {
public:
    void start(AnimationElement& body);
    void cycle(AnimationElement& body);
    bool isFlashing() const { return m_flashing; }

private:
    bool m_flashing = false;
    int m_frames = 0;
};
