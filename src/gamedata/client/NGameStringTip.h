#pragma once

#include <string>

enum kGameStringTip : int {
    kTipDataError = 1000,
    kTipAnimationCheckFailed = 2001,
};

// The fixed message texts of cfg/tips_game.xd, read when the first one is asked for.
class NGameStringTip {
public:
    // Empty when the table has no such text.
    static std::string getTip(kGameStringTip number);
    static void load();
};
