#pragma once

#include "platform/PlayerLogUtil.h"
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
        PlayerLogUtil::Gift gift;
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

    enum ZOrder { kPriceZ = 1, kDecorationZ = 2, kStockZ = 3, kEffectZ = 5, kGlintZ = 6, kFrontZ = 10 };

    XSprite* m_panel = nullptr;

private:
    void addControls(const Pack& pack);
    void particleCallBack(float dt);

    engine::ParticleSystem* m_turningLight = nullptr;
    engine::ParticleSystem* m_waterWave = nullptr;
};
