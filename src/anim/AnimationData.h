#pragma once

#include <vector>

class BinaryReadUtil;

// One step of an animation: a frame of the file, shown for some editor ticks of 1/30 s.
struct AnimationFrame {
    int frameIndex = 0;
    int duration = 0;
    // Also called an event frame: entering it runs the player's call-back.
    bool attackFrame = false;
};

// One animation of an .am file. The "at time" queries count game frames on the lookup clock, which gives
// every timed frame one tick more than playback does.
struct AnimationData {
    int id = 0;
    std::vector<AnimationFrame> frames;
    int totalTime = 0;
    int attackFrameCount = 0;

    void load(BinaryReadUtil& reader);

    // -1 or null at or after the end.
    int getAnimationFrameIndexAtTime(int time) const;
    const AnimationFrame* getAnimationFrameAtTime(int time) const;

    // Not used by the game.
    int getFrameIDAtTime(int time) const;
    int getFrameIDAtIndex(int index) const;
    int getAnimationFrameRealTimeUntilIndex(int index) const;
    int getAnimationFrameEditorTimeUntilIndex(int index) const;
};
