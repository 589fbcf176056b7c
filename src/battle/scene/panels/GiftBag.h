#pragma once

#include "battle/scene/panels/BattlePanel.h"

class AnimationElement;
class AtlasNumLabel;

namespace engine {
class ParticleSystem;
}

// The chest below a panel. It offers the time-limited pack, with its countdown, and after that the
// discount pack; once their plane is owned it is never shown again.
class GiftBag : public BattlePanel {
public:
    static GiftBag* create(Handler offerLimitTime, Handler offerDiscount)
    {
        return engine::make<GiftBag>(offerLimitTime, offerDiscount);
    }
    bool init(Handler offerLimitTime, Handler offerDiscount);

    void show();
    void hide();
    void hideIfSoldOut();
    // Between panels: a chest that is on show keeps its offer, even when the time runs out.
    void checkTimeOver();
    void cycle();

private:
    void addChest();
    void refreshTimeLabel();
    void press();

    Handler m_offerLimitTime;
    Handler m_offerDiscount;
    // Descendants; null when there was nothing to offer from the start.
    AnimationElement* m_chest = nullptr;
    engine::Node* m_caption = nullptr;
    AtlasNumLabel* m_timeLabel = nullptr;
    engine::ParticleSystem* m_sparkle = nullptr;
    long long m_shownSeconds = -1;
    bool m_timeOver = false;
};
