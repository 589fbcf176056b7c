#pragma once

#include "engine/scene/Node.h"

#include <string>

// The banner that announces a boss. It only shows: the boss flow decides when each stage of it begins.
class BossWarning : public engine::Node {
public:
    // Sets the texts and unfolds the banner, which runs on actions.
    void show(int level, const std::string& bossName);
    // True once the name plate and the stripes are in place.
    bool isUnfolded() const;
    void rushStripes();
    void fadeOut();
    void hide();
};
