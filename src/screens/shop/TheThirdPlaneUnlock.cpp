/*
 * Shows the third plane on a panel with a turning glow, a flower, a sparkling title, a price and
 * the buy and close buttons. init builds all of it before the panel pops open, and the end of that
 * animation opens the flower. From then on cycle steps the flower and renews the sparkle after a
 * pause. Buying or closing may lead on to the stage's result through the routes.
 */
#include "screens/shop/TheThirdPlaneUnlock.h"

#include "engine/nodes/ParticleSystem.h"
#include "screens/shop/ShopRoutes.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 128;
enum FlowerAnimation { kFlowerClosed = 0, kFlowerOpen = 1 };

// From the panel's middle.
constexpr Point kGlowOffset{0, 30};
constexpr Point kPlaneOffset{40, 20};
constexpr float kGlowScale = 1.5f;
constexpr float kFlowerBelowTop = 10;
constexpr float kTitleBelowTop = 13;
constexpr Point kTitleLightCorner{0, -15};
constexpr int kSparkleZ = 10;
constexpr float kSparklePause = 1.5f;
constexpr float kBuyButtonY = 10;
constexpr float kPriceY = 90;
constexpr float kCloseInset = 50;

} // namespace

bool TheThirdPlaneUnlock::init(PopupUIDelegate* opener)
{
    constexpr Sale kSale{"TheThirdPlaneUnlock", kPayThirdPlane, ZtPayEvent::EVENT_TYPE_THIRD_PLANE_SUCCESS,
                         UIEvent::EVENT_TYPE_PLANE3_GAIN};
    if (!initOffer(opener, kDimOpacity, kSale))
        return false;
    XSprite* panel = addPanel("gameUI/giftUI/meiri_image_zhongmianban.png");
    addShowcase(panel);
    addTitle(panel);
    addButtons(panel);
    // Comes after the parts are built, since the animation ends in openAnimCallback, which needs
    // the flower.
    popOpen(panel);
    return true;
}

void TheThirdPlaneUnlock::addShowcase(XSprite* panel)
{
    // The glow, the flower and the plane get no z order of their own, so the order of adding them
    // puts the plane in front.
    addGlow(panel, panel->getCenter() + kGlowOffset, kGlowScale);
    m_flower =
        layout::animation("gameUI/getReward/huode_image_hua.am", {"gameUI/getReward/huode_image_hua.png"});
    m_flower->setAnchorPoint(kAnchorBottom);
    // Stays closed while the panel grows; openAnimCallback starts the other animation.
    m_flower->startAnimation(kFlowerClosed);
    // Anchored at its foot 10 below the panel's top edge, the flower rises above the panel.
    layout::add(panel, m_flower, {panel->getWidth() / 2, panel->getHeight() - kFlowerBelowTop});
    layout::addSprite(panel, "gameUI/giftUI/disanjia_image_zhanji3.png", panel->getCenter() + kPlaneOffset);
}

void TheThirdPlaneUnlock::addTitle(XSprite* panel)
{
    XSprite* title = layout::addPicture(panel, "gameUI/giftUI/disanjia_word_tansuodao.png", kAnchorTop,
                                        {panel->getWidth() / 2, panel->getHeight() - kTitleBelowTop});
    layout::addPicture(title, "gameUI/giftUI/guang.png", kAnchorBottomLeft, kTitleLightCorner)
        ->setBlendFuncTest();
    // A child of the title, so its position is the middle of the title and not of the panel.
    m_titleSparkle =
        layout::addParticles(title, "particle/ui-6libao-wenzi.plist", title->getCenter(), kSparkleZ);
}

void TheThirdPlaneUnlock::addButtons(XSprite* panel)
{
    const auto [width, height] = panel->getContentSize();
    XButton* button =
        addBuyButton(panel, XButton::createWithHighlight("gameUI/lotteryNew/choujiang_batton_huang.png"),
                     {width / 2, kBuyButtonY});
    layout::addSprite(button, "gameUI/giftUI/goumai.png", {0, button->getHeight() / 2});

    XLabel* price = XLabel::create("￥ 6.00元");
    price->setOpacity(kPriceOpacity);
    // Half of the width that the label leaves over: a label 100 wide on a panel 400 wide gets 150.
    layout::add(panel, price, {(width - price->getWidth()) / 2, kPriceY});

    addCloseButton(panel, XButton::create(kCloseButton), {width - kCloseInset, height - kCloseInset});
}

void TheThirdPlaneUnlock::openAnimCallback()
{
    m_flower->startAnimation(kFlowerOpen);
}

void TheThirdPlaneUnlock::cycle(float)
{
    // Neither pointer is checked, so cycle relies on init having succeeded.
    m_flower->cycle();
    // The effect runs out by itself. It is started again 1.5 seconds later, but not once the
    // pop-up is closed.
    if (!m_titleSparkle->isActive() && !isClosed())
        scheduleOnce(&TheThirdPlaneUnlock::wenziparticleCallBack, kSparklePause);
}

void TheThirdPlaneUnlock::wenziparticleCallBack(float)
{
    m_titleSparkle->resetSystem();
}

void TheThirdPlaneUnlock::buyCallback()
{
    // Does nothing in the hangar, because the route asks for a battle with a cleared stage.
    routes::showStageResult();
}

void TheThirdPlaneUnlock::closeLogic()
{
    // Narrower than after a purchase: closing leads to the result after the third stage alone, and
    // not after other cleared stages.
    if (routes::isAfterThirdStage())
        routes::showStageResult();
}
