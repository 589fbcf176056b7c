#pragma once

#include "ui/GSLayer.h"

// The first screen: the logo on white, until a timer moves on to the title screen. On a first run it
// stays only briefly, and has the first battle built behind it instead.
class LaunchScene : public GSLayer {
public:
    static LaunchScene* create() { return engine::make<LaunchScene>(); }
    bool init() override;

    // Starts the timer.
    void lanchFinish();

private:
    void launchFinishCallback();
};
