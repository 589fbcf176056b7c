#pragma once

#include "support/GameDriver.h"

#include <utility>
#include <vector>

// The game driver with a stopwatch. It notes what each frame of a running fight costs, until GL has
// finished drawing it; the pilot's own thinking is not counted.
class TimedDriver : public GameDriver {
public:
    struct Frame {
        double ms;
        bool drawn;
        int drawCalls;
        bool readFile;
    };

    // 0 draws no frame, 1 all of them.
    void drawEvery(int frames) { m_drawEvery = frames; }
    // The fight frames since the last call.
    std::vector<Frame> takeFrames() { return std::exchange(m_frames, {}); }

protected:
    void runFrame() override;

private:
    int m_drawEvery = 0;
    std::vector<Frame> m_frames;
};

double millisecondsNow();
// The value that this share of the values does not exceed.
double percentile(std::vector<double> values, double share);
double residentMegabytes();
