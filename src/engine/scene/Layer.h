#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node the size of the design view. It is placed by its bottom left corner, and scales and turns about
// its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
