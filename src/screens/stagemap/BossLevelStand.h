#pragma once

#include "engine/scene/Node.h"
#include "gamedata/tables/Table.h"

#include <vector>

class AnimationElement;
struct BossData;

// A boss on display: its last form with its fires, idling about the node's origin at the scale that its
// record gives for previews.
class BossLevelStand : public engine::Node {
public:
    static BossLevelStand* create(int bossIndex, const Table<BossData>& forms)
    {
        return engine::make<BossLevelStand>(bossIndex, forms);
    }
    // Shows nothing unless there are one or two forms.
    bool init(int bossIndex, const Table<BossData>& forms);
    void cycle(float dt);

private:
    using Node::init;

    // Descendants.
    std::vector<AnimationElement*> m_layers;
};
