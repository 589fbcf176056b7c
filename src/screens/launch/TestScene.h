#pragma once

#include "ui/GSLayer.h"

// An empty screen on which to try things out. Nothing in the game leads to it.
class TestScene : public GSLayer {
public:
    static TestScene* create() { return engine::make<TestScene>(); }
};
