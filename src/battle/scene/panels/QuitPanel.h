#pragma once

#include "battle/scene/panels/BattlePanel.h"

// Asks, over the pause panel, whether the fight is really to be given up.
class QuitPanel : public BattlePanel {
public:
    static QuitPanel* create(Handler yes, Handler no) { return engine::make<QuitPanel>(yes, no); }
    bool init(Handler yes, Handler no);

    void setOpen(bool open);
};
