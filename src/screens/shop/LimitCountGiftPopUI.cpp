/*
 * Sells the pack beside a stock number that is read again every few seconds. refreshTimeLabel
 * builds both number labels anew, animates the stock according to whether it has changed, and
 * stops its own timer at zero. The flames and sparks sit in a clip layer so that they end inside
 * the poster's border. After a purchase or a refusal the way on differs in whether the opening is
 * started with the new plane.
 */
#include "screens/shop/LimitCountGiftPopUI.h"

#include "engine/actions/Actions.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/Client.h"
#include "screens/shop/ShopRoutes.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/widgets/ClipLayer.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 5;
// The labels' x is counted from the poster's middle.
constexpr Point kStockOffset{45, 185};
constexpr float kTotalGap = 30;
constexpr float kClipMargin = 25;

struct Effect {
    const char* particles;
    Point position;
};

// Positions count from the clip layer's corner, which lies kClipMargin inside the poster: {92,
// 515} is {117, 540} on the poster itself.
constexpr Effect kEffects[] = {
    {"particle/ui-15libao-ziguang.plist", {92, 515}},  {"particle/ui-15libao-ziyan.plist", {197, 510}},
    {"particle/ui-15libao-huoxing.plist", {338, 370}}, {"particle/ui-15libao-huangdian.plist", {200, 342}},
    {"particle/ui-15libao-huo.plist", {67, 321}},      {"particle/ui-15libao-huo.plist", {293, 215}},
    {"particle/ui-15libao-huo.plist", {350, 320}},
};

void pulse(Node* label)
{
    // One round takes 1 + 1.5 = 2.5 seconds, so two rounds fit between refreshes.
    label->runAction(act::forever(act::sequence({act::scaleTo(1, 1.2f), act::scaleTo(1.5f, 1)})));
}

void pop(Node* label)
{
    // Starts from nothing, overshoots to double size and settles at normal size after one second.
    label->setScale(0);
    label->runAction(act::sequence({act::scaleTo(0.5f, 2), act::scaleTo(0.5f, 1)}));
}

} // namespace

bool LimitCountGiftPopUI::init(PopupUIDelegate* opener)
{
    constexpr Pack kPack{
        .sale = {"LimitCountGiftPopUI", kPayLimitCountGift,
                 ZtPayEvent::EVENT_TYPE_BUY_LIMIT_COUNT_GIFT_SUCCESS,
                 UIEvent::EVENT_TYPE_LIMIT_COUNT_GIFT_GAIN},
        .gift = PlayerLogUtil::kGiftLimitCount,
        .poster = "gameUI/giftUI/15libao_image_kuang.png",
        .price = "￥ 14.00元",
        .priceFontSize = 22,
        .priceOffset = 0,
        .closeMargin = {60, 125},
    };
    if (!initPack(opener, kPack))
        return false;
    // Scheduled before the direct call, because that call unschedules the timer when the stock is
    // already zero. The direct call shows the numbers at once instead of five seconds later.
    schedule(&LimitCountGiftPopUI::refreshTimeLabel, kRefreshSeconds);
    refreshTimeLabel(0);
    addEffects();
    return true;
}

void LimitCountGiftPopUI::addEffects()
{
    // The margin is taken off on both sides: a poster 400 wide leaves 350.
    const Size inside(m_panel->getWidth() - 2 * kClipMargin, m_panel->getHeight() - 2 * kClipMargin);
    ClipLayer* clip =
        layout::add(m_panel, ClipLayer::createWithSize(inside), {kClipMargin, kClipMargin}, kFrontZ);
    for (const Effect& effect : kEffects)
        layout::addParticles(clip, effect.particles, effect.position);
}

void LimitCountGiftPopUI::refreshTimeLabel(float)
{
    m_panel->removeChild(m_stockLabel);
    m_panel->removeChild(m_totalLabel);

    const int stock = client::gifts().getLimitCountGiftRemainCount();
    const float middle = m_panel->getWidth() / 2;
    m_stockLabel = layout::addGlyphs(m_panel, std::to_string(stock), kAtlasGiftNumber, kAnchorCenter,
                                     {middle + kStockOffset.x, kStockOffset.y}, kStockZ);
    // Placed by the width of the stock label just made, so it moves along when the number loses a
    // digit. That is why both labels are replaced together.
    m_totalLabel = layout::addGlyphs(
        m_panel, StringUtil::format("d%d", GiftBusiness::LIMIT_COUNT_GIFT_TOTAL_COUNT), kAtlasGiftNumber,
        kAnchorLeft, {middle + m_stockLabel->getContentSize().width + kTotalGap, kStockOffset.y},
        kDecorationZ);
    // The exchange stores the new stock and returns the one shown before. From 12 to 12 the label
    // pulses, from 12 to 11 it pops. As m_shownStock starts at 0, the first number pops too unless
    // it is 0.
    if (std::exchange(m_shownStock, stock) == stock)
        pulse(m_stockLabel);
    else
        pop(m_stockLabel);
    if (stock == 0)
        unschedule(&LimitCountGiftPopUI::refreshTimeLabel);
}

void LimitCountGiftPopUI::buyCallback()
{
    client::marquee().genOwnBuyLimitCountGift();
    routes::startThirdStage();
    routes::startOpeningWithNewPlane();
}

void LimitCountGiftPopUI::closeLogic()
{
    routes::startThirdStage();
    routes::startOpening();
}
