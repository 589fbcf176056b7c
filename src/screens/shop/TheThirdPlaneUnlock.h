#pragma once

#include "screens/shop/OfferPopUp.h"

class AnimationElement;

namespace engine {
class ParticleSystem;
}

// Sells the third plane, in the hangar or after the third stage, where the stage's result follows it.
class TheThirdPlaneUnlock : public OfferPopUp {
public:
    static TheThirdPlaneUnlock* create(PopupUIDelegate* opener)
    {
        return engine::make<TheThirdPlaneUnlock>(opener);
    }
    virtual bool init(PopupUIDelegate* opener);

    void cycle(float dt) override;

private:
    void addShowcase(XSprite* panel);
    void addTitle(XSprite* panel);
    void addButtons(XSprite* panel);
    void openAnimCallback() override;
    void wenziparticleCallBack(float dt);

    void buyCallback() override;
    void closeLogic() override;

    AnimationElement* m_flower = nullptr;
    engine::ParticleSystem* m_titleSparkle = nullptr;
};
