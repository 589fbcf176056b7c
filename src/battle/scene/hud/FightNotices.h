#pragma once

#include "engine/scene/Node.h"
#include "gamedata/records/effects/LootData.h"

class AnimationElement;

// The words that flash up in the fight itself: what a pick-up gave, over the plane, and the stage's title.
// Each plays once and is gone.
class FightNotices : public engine::Node {
public:
    static FightNotices* create() { return engine::make<FightNotices>(); }
    bool init() override;
    void step();

    void showUpgrade(LootData::Kind kind, engine::Point plane);
    void showStageTip(int stageIndex);

private:
    // Children.
    AnimationElement* m_upgradeAnim = nullptr;
    AnimationElement* m_stageTipAnim = nullptr;
};
