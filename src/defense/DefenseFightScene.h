#pragma once

#include "battle/scene/GS_Game.h"

// The battle of a time-limited event, in which the plane keeps its place and turns to fire at the finger.
// Everything else is the ordinary battle under slightly different rules. While the event is closed, no
// screen asks for it.
class DefenseFightScene : public GS_Game {
public:
    static DefenseFightScene* create() { return engine::make<DefenseFightScene>(); }
    DefenseFightScene();

protected:
    void steerPlane(const XTouchEvent& touch) override;
};
