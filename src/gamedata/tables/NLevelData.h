#pragma once

#include "gamedata/tables/Table.h"

// Where one stage's marker stands on the stage map, in design points from the start of the path.
struct NLevelData : engine::Object {
    static NLevelData* create() { return engine::make<NLevelData>(); }
    virtual bool init() { return true; }

    float x = 0;
    float y = 0;
    int kind = 0;
    int image = 18; // the marker's animation id
};
