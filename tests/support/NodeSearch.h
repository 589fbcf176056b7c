#pragma once

#include "engine/scene/Node.h"

#include <vector>

enum class Among { All, Visible };

// The nodes of that class at or below `node`, each parent before its children.
template <class T>
std::vector<T*> findNodes(engine::Node* node, Among among = Among::All)
{
    std::vector<T*> found;
    if (among == Among::Visible && !node->isVisible())
        return found;
    if (T* match = dynamic_cast<T*>(node))
        found.push_back(match);
    for (engine::Node* child : node->getChildren()) {
        const std::vector<T*> below = findNodes<T>(child, among);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
