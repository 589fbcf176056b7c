/*
 * Sells the pack against a countdown that has two forms, both held in m_countdown. The rolling
 * wheels come first; when the seconds wheel reports its end, a timer starts whose first tick swaps
 * the wheels for a plain label and then renews it each second until zero. The same remaining time
 * decides in buy whether a payment may start. The open type separates an offer made over a paused
 * fight, which starts no route when it closes, from the others.
 */
#include "screens/shop/LimitTimeGiftPopUI.h"

#include "anim/CallbackStruct.h"
#include "app/Utilities.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/shop/ShopRoutes.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/widgets/ScrollLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Point kCaptionCorner{65, 140};
// From the poster's bottom right corner.
constexpr Point kBadgeCorner{-145, 115};
constexpr Point kGlintPosition{388, 157};

constexpr float kCountdownY = 140;
constexpr float kGlyphAdvance = 22;
constexpr Point kColonPosition{55, 20};
// The wheels stop on the time that will be left when they have stopped.
constexpr int kRollingSeconds = 7;
constexpr float kRefreshSeconds = 1;
constexpr float kTipSeconds = 4;

struct Wheels {
    float x;
    float tensRoll;
    float unitsRoll;
    float tensRun;
    float unitsRun;
};
constexpr Wheels kMinuteWheels{0, 0.4f, 0.45f, 1.5f, 2};
// The seconds begin three glyphs to the right, 3 × 22 = 66, after two minute digits and the colon,
// whose middle at 55 is 2.5 × 22.
constexpr Wheels kSecondWheels{66, 0.6f, 0.65f, 3, 4};

// Read by the wheels, the label and buy alike, so the time shown and the end of the sale come from
// one source.
int secondsLeft()
{
    return static_cast<int>(client::gifts().getLimitTimeGiftRemainTime());
}

// Null without the glyph strip.
ScrollLabel* addWheels(Node* parent, const Wheels& wheels, int value)
{
    // The value must stay below 100, since each wheel gets one digit: 37 is split into 3 and 7.
    ScrollLabel* counter =
        ScrollLabel::createWithAttribute(wheels.tensRoll, wheels.unitsRoll, wheels.tensRun, wheels.unitsRun,
                                         kAtlasGiftNumber, value / 10, value % 10, kGlyphAdvance);
    return counter ? layout::add(parent, counter, {wheels.x, 0}) : nullptr;
}

} // namespace

bool LimitTimeGiftPopUI::init(PopupUIDelegate* opener, int openType)
{
    constexpr Pack kPack{
        .sale = {"LimitTimeGiftPopUI", kPayLimitTimeGift, ZtPayEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_SUCCESS,
                 UIEvent::EVENT_TYPE_LIMIT_TIME_GIFT_GAIN},
        .gift = PlayerLogUtil::kGiftLimitTime,
        .poster = "gameUI/giftUI/30libao_image_kuang.png",
        .price = "￥ 29.00元",
        .priceFontSize = 22,
        .priceOffset = -13,
        .closeMargin = {80, 115},
    };
    if (!initPack(opener, kPack))
        return false;
    m_openType = openType;
    addDecoration("gameUI/giftUI/29_2.png", kCaptionCorner);
    addDecoration("gameUI/giftUI/29_3.png", Point(m_panel->getWidth(), 0) + kBadgeCorner);
    timeScrollAnimation();
    addGoldenEffects(kGlintPosition);
    addShockWave();
    return true;
}

void LimitTimeGiftPopUI::timeScrollAnimation()
{
    // With 605 seconds left the wheels aim at 598, which is 9 minutes and 58 seconds. With 5 left
    // the result would be negative, so it is held at 0.
    const int shown = std::max(0, secondsLeft() - kRollingSeconds);
    m_countdown = layout::add(m_panel, Node::create(), {m_panel->getWidth() / 2 - kGlyphAdvance, kCountdownY},
                              kDecorationZ);
    addWheels(m_countdown, kMinuteWheels, shown / DateTimeUtil::kSecondsPerMinute);
    layout::addGlyphs(m_countdown, "m", kAtlasGiftNumber, kAnchorCenter, kColonPosition);
    if (ScrollLabel* seconds = addWheels(m_countdown, kSecondWheels, shown % DateTimeUtil::kSecondsPerMinute))
        seconds->setScrollAnimEndCallback(
            CallbackStruct::create([this](Node*) { timeScrollAnimationStopCallFunc(); }));
}

void LimitTimeGiftPopUI::timeScrollAnimationStopCallFunc()
{
    // Started here and not in init, because the first tick removes the wheels and would cut their
    // run short.
    schedule(&LimitTimeGiftPopUI::refreshTimeLabel, kRefreshSeconds);
}

void LimitTimeGiftPopUI::refreshTimeLabel(float)
{
    const int left = secondsLeft();
    // Removes the wheels' parent node, and the wheels with it, on the first tick, and the previous
    // label on later ones.
    m_countdown->removeFromParent();
    // With 125 seconds left the text is " 02m05". The leading space makes up for a start one glyph
    // further left than the wheels had, so the digits appear where the wheels stood.
    const std::string time = StringUtil::format(" %02dm%02d", left / DateTimeUtil::kSecondsPerMinute,
                                                left % DateTimeUtil::kSecondsPerMinute);
    m_countdown = layout::addGlyphs(m_panel, time, kAtlasGiftNumber, kAnchorBottomLeft,
                                    {m_panel->getWidth() / 2 - 2 * kGlyphAdvance, kCountdownY}, kDecorationZ);
    // Tested after drawing, so that the zero time is still shown before the ticking stops.
    if (left == 0)
        unschedule(&LimitTimeGiftPopUI::refreshTimeLabel);
}

bool LimitTimeGiftPopUI::handleEvent(XTouchEvent* event)
{
    // Armed by buy once the sale is over. While another pop-up lies on top, the touch is not taken
    // as closing this one.
    if (!m_closeOnNextTouch || !isTopmost())
        return PackOfferPopUp::handleEvent(event);
    // Cleared before declining, so that one touch leads on once.
    m_closeOnNextTouch = false;
    decline();
    return true;
}

void LimitTimeGiftPopUI::buy()
{
    // The sale can run out while the offer is open. Then no payment starts; a tip is shown, and
    // the next touch closes the offer as a refusal.
    if (secondsLeft() > 0) {
        PackOfferPopUp::buy();
        return;
    }
    Utilities::getInstance()->showTipDialog("活动已结束，为感恩回馈新老玩家，更大优惠即将开启", kTipSeconds);
    m_closeOnNextTouch = true;
}

UIEvent::Type LimitTimeGiftPopUI::rewardType() const
{
    // This asks where the game is and not how the offer was opened, unlike buyCallback and
    // closeLogic.
    return routes::isInBattle() ? UIEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE
                                : UIEvent::EVENT_TYPE_LIMIT_TIME_GIFT_GAIN;
}

void LimitTimeGiftPopUI::buyCallback()
{
    client::marquee().genOwnBuyLimitTimeGift();
    if (m_openType == OPEN_TYPE_FIGHT_PAUSE_VIEW) {
        // Over a paused fight the game scene is told of the purchase, and no stage or opening is
        // started.
        UIEvent::dispatchEvent("GS_Game", UIEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE);
        return;
    }
    routes::startThirdStage();
    routes::startOpeningWithNewPlane();
}

void LimitTimeGiftPopUI::closeLogic()
{
    if (m_openType == OPEN_TYPE_FIGHT_PAUSE_VIEW)
        return;
    if (!client::user().isBuyLimitCountGift)
        routes::offerCountPackOrOpening();
    routes::offerCountPackOrThirdStage();
}
