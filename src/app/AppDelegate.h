#pragma once

#include "engine/scene/Application.h"

// The build's fixed settings.
class CommonSetting {
public:
    static bool isDisplayFps() { return false; }
};

// The application object: it hands the engine's launch, background and foreground calls to the director,
// the music and the life-cycle manager.
class AppDelegate : public engine::Application {
protected:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};
