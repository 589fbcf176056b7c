#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "services/Common.h"

#include <vector>

// What the battle does alike with entities of every kind.
namespace entities {

template <class Entity>
engine::Point positionOf(const Entity& entity)
{
    return {entity.getPosX(), entity.getPosY()};
}

// One of the entity's boxes, on the fight layer.
template <class Entity>
engine::Rect placed(const engine::Rect& box, const Entity& entity)
{
    return box.movedBy(positionOf(entity));
}

inline engine::Rect grown(const engine::Rect& box, float onEachSide)
{
    return {box.x - onEachSide, box.y - onEachSide, box.width + 2 * onEachSide, box.height + 2 * onEachSide};
}

template <class Entity>
bool isInView(const Entity& entity)
{
    return entity.isInView(0, 0, Common::viewWidth(), Common::viewHeight());
}

// Takes the dead off their layer and out of the list, which keeps its order.
template <class Entity>
void removeDead(std::vector<engine::Ref<Entity>>& list)
{
    std::erase_if(list, [](const engine::Ref<Entity>& entity) {
        if (!entity->isDead())
            return false;
        if constexpr (requires { entity->free(); })
            entity->free();
        entity->removeFromParent();
        return true;
    });
}

} // namespace entities
