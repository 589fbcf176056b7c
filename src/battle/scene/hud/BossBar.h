#pragma once

#include "engine/scene/Node.h"

class Boss;

// The boss's hit points at the top of the view: one bar for each of up to two forms. Hidden at first.
class BossBar : public engine::Node {
public:
    void setLevel(int level);
    void setFormCount(int forms);
    void refresh(Boss& boss);
};
