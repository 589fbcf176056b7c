#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with its colour at its opacity. The alpha of the colour it is made with is its opacity.
class ColorLayer : public Layer {
public:
    // As large as the view.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, float width, float height);

    void draw(const Transform& toWorld) override;
};

} // namespace engine
