#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

struct NGameTip {
    int number = 0;
    std::string text = "操作失败";
};

// The hints of cfg/tips_tips.xd, one of which is shown while a stage loads.
class NGameTips : public engine::Object {
public:
    static NGameTips* create();
    void load();
    // Empty when there are no tips.
    std::string getRandomGameTip() const;

private:
    std::vector<NGameTip> m_tips;
};
