#pragma once

#include "screens/shop/OfferPopUp.h"

namespace engine {
class ParticleSystem;
}

// The face that the three gift packs share: a poster with a price, a buy button and a close button.
// Positions are in the poster's space.
class PackOfferPopUp : public OfferPopUp {
public:
    void cycle(float dt) override;

protected:
    struct Pack {
        Sale sale;
        int analyticsNumber;
        const char* poster;
        const char* price;
        int priceFontSize;
        // From the poster's middle.
        float priceOffset;
        // From the poster's top right corner to the close button's.
        engine::Point closeMargin;
    };

    bool initPack(PopupUIDelegate* opener, const Pack& pack);
    void addDecoration(const char* picture, engine::Point corner);
    // The effects around the golden plane, and a glint that comes back again and again at the position.
    void addGoldenEffects(engine::Point glintPosition);
    void addShockWave();

    XSprite* m_panel = nullptr;

private:
    void particleCallBack(float dt);

    engine::ParticleSystem* m_turningLight = nullptr;
    engine::ParticleSystem* m_waterWave = nullptr;
};
