#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

// Takes its node out of the scene, with clean-up. For the end of a sequence.
class XRemove : public engine::Action {
public:
    static XRemove* create() { return engine::pooled<XRemove>(); }
    XRemove* copy() const { return create(); }

    void update(float) override { target()->removeFromParent(); }
};
