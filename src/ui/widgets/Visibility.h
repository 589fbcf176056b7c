#pragma once

#include "engine/scene/Node.h"

// Whether the node and all its ancestors are visible. A widget that is not takes no touches.
inline bool isVisibleUpToRoot(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}
