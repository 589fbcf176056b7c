#pragma once

#include "engine/scene/Layer.h"

// A layer that clips its children to its own rectangle, wherever that is on the screen. Inside another
// clip it shows what both allow.
class ClipLayer : public engine::Layer {
public:
    static ClipLayer* createWithSize(engine::Size size);

    void visit(const engine::Transform& parentToWorld) override;

    // Not used by the game: covers the layer with a plain colour, to show where it is.
    void addMaskLayer();
};
