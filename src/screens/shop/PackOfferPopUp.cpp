/*
 * Lays out the poster on which a gift pack is sold, with its price, buy button and cross, and adds
 * decoration and particle effects on request. The helpers place things on m_panel, so initPack has
 * to succeed before a subclass calls them. After that, cycle watches the glint and has
 * particleCallBack restart it, together with the water wave, each time it has burnt out.
 */
#include "screens/shop/PackOfferPopUp.h"

#include "engine/nodes/ParticleSystem.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 180;
constexpr float kBuyButtonY = 46;
constexpr float kPriceY = 118;
constexpr Point kMotesPosition{210, 293};
constexpr Point kGoldenPlanePosition{320, 366};
constexpr float kGlintPause = 0.5f;

} // namespace

bool PackOfferPopUp::initPack(PopupUIDelegate* opener, const Pack& pack)
{
    if (!initOffer(opener, kDimOpacity, pack.sale))
        return false;
    m_panel = addPanel(pack.poster);
    addControls(pack);
    popOpen(m_panel);
    PlayerLogUtil::getInstance()->submitGiftInfo(pack.gift);
    return true;
}

void PackOfferPopUp::addControls(const Pack& pack)
{
    const auto [width, height] = m_panel->getContentSize();
    addBuyButton(m_panel, XButton::createTileButton("gameUI/giftUI/15libao_batton_goumai.png"),
                 {width / 2, kBuyButtonY});

    XLabel* price = XLabel::create(pack.price, pack.priceFontSize, kAlignCenter);
    price->setOpacity(kPriceOpacity);
    layout::add(m_panel, price, {width / 2 + pack.priceOffset, kPriceY}, kPriceZ);

    XButton* cross = addCloseButton(m_panel, XButton::createWithHighlight(kCloseButton), {});
    // Placed in a second step because the position needs the button's own size. On a poster of 600
    // by 400, a cross of 50 by 50 with a margin of {5, 5} goes to {545, 345}.
    cross->setPosition(Point(width - cross->getWidth(), height - cross->getHeight()) - pack.closeMargin);
}

void PackOfferPopUp::addDecoration(const char* picture, Point corner)
{
    layout::addPicture(m_panel, picture, kAnchorBottomLeft, corner, kDecorationZ);
}

void PackOfferPopUp::addGoldenEffects(Point glintPosition)
{
    layout::addParticles(m_panel, "particle/ui-29libao-guangdian.plist", kMotesPosition, kEffectZ);
    layout::addParticles(m_panel, "particle/ui-29libao-huo.plist", kGoldenPlanePosition, kEffectZ);
    m_turningLight =
        layout::addParticles(m_panel, "particle/ui-29libao-zhuanguang.plist", glintPosition, kGlintZ);
    m_waterWave = layout::addParticles(m_panel, "particle/ui-29libao-shuibo.plist", glintPosition, kGlintZ);
}

void PackOfferPopUp::addShockWave()
{
    // Overrides the duration that the particle file gives, so the wave does not run out and needs
    // no restart from cycle.
    layout::addParticles(m_panel, "particle/ui-29libao-zhendangbo.plist", kGoldenPlanePosition, kEffectZ)
        ->setDuration(ParticleSettings::kEndless);
}

void PackOfferPopUp::cycle(float)
{
    // The glint is null for a pack without golden effects, and a closed pop-up must not light it
    // again.
    if (m_turningLight && !m_turningLight->isActive() && !isClosed())
        scheduleOnce(&PackOfferPopUp::particleCallBack, kGlintPause);
}

void PackOfferPopUp::particleCallBack(float)
{
    m_turningLight->resetSystem();
    // Needs no check of its own, since addGoldenEffects sets both effects and cycle schedules this
    // call only when there is a glint.
    m_waterWave->resetSystem();
}
