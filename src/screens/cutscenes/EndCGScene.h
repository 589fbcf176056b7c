#pragma once

#include "screens/cutscenes/CutScene.h"

// The ending, shown once after the last stage: the Alliance's thanks are typed out line by line over the
// victory picture, and the hangar follows. It cannot be skipped.
class EndCGScene : public CutScene {
public:
    static EndCGScene* create() { return engine::make<EndCGScene>(); }
    bool init() override;

private:
    void typeLine(size_t index);
    void textEndCallback(size_t index);
    void overCallBack() override;
};
