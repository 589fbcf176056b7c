/*
 * Carries a purchase from request to delivery. pay() stores the grant, the pay point and a new
 * ZtHandler, then asks the host; payCallback() posts the answer to that handler, which passes it
 * to handleMessage() on the GL thread. There the purchase is ended, and a success runs the grant,
 * tells the seller and posts kStockChanged. A non-null m_handler is what marks a purchase as in
 * flight.
 */
#include "platform/ZtLibSDKUtil.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "platform/PlayerLogUtil.h"
#include "platform/SDKConfig.h"
#include "platform/ZtHandler.h"
#include "platform/ZtLibCpp.h"
#include "platform/ZtPayEvent.h"

using namespace engine;

namespace {

// Ties a pay point to the event type sent on success and to the observer name it is posted under.
struct Sale {
    PayPoint payPoint;
    ZtPayEvent::Type success;
    const char* seller;
};

// Both battle scenes observe the name of the first.
constexpr Sale kSales[] = {
    {kPayLimitCountGift, ZtPayEvent::EVENT_TYPE_BUY_LIMIT_COUNT_GIFT_SUCCESS, "LimitCountGiftPopUI"},
    {kPayLimitTimeGift, ZtPayEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_SUCCESS, "LimitTimeGiftPopUI"},
    {kPayDiscountGift, ZtPayEvent::EVENT_TYPE_BUY_DISCOUNT_GIFT_SUCCESS, "DiscountGiftPopUpUI"},
    {kPayStrengthen, ZtPayEvent::EVENT_TYPE_STRENGTHEN_SUCCESS, "GS_Main"},
    {kPayHp, ZtPayEvent::EVENT_TYPE_BUY_HP_SUCCESS, "GS_Game"},
    {kPayShield, ZtPayEvent::EVENT_TYPE_BUY_SHIELD_SUCCESS, "GS_Game"},
    {kPayBomb, ZtPayEvent::EVENT_TYPE_BUY_BOMB_SUCCESS, "GS_Game"},
    {kPayLotteryOnce, ZtPayEvent::EVENT_TYPE_LOTTERY_ONCE_SUCCESS, "GS_LotteryPerfectPass"},
    {kPayLotteryFiveTimes, ZtPayEvent::EVENT_TYPE_LOTTERY_FIVE_TIMES_SUCCESS, "GS_LotteryPerfectPass"},
    {kPayThirdPlane, ZtPayEvent::EVENT_TYPE_THIRD_PLANE_SUCCESS, "TheThirdPlaneUnlock"},
    {kPayDailyGift, ZtPayEvent::EVENT_TYPE_DAILY_GIFT_SUCCESS, "DailyGiftPopUpUI"},
};

ZtLibSDKUtil* instance = nullptr;

ZtPayEvent* successEvent(int payPoint)
{
    ZtPayEvent* event = ZtPayEvent::create();
    for (const Sale& sale : kSales) {
        if (sale.payPoint == payPoint) {
            event->setType(sale.success);
            event->setObserverName(sale.seller);
        }
    }
    // A pay point that is not in kSales leaves the event at EVENT_TYPE_NONE with no observer name.
    return event;
}

} // namespace

ZtLibSDKUtil* ZtLibSDKUtil::getInstance()
{
    if (!instance)
        instance = new ZtLibSDKUtil;
    return instance;
}

void ZtLibSDKUtil::destoryInstance()
{
    if (instance)
        std::exchange(instance, nullptr)->release();
}

ZtLibSDKUtil::~ZtLibSDKUtil()
{
    // Comes first, as it waits for an answer in progress; after it, no host thread can reach this
    // object through ZtPay.
    ZtLibCpp::pay.forgetCallback();
    endPurchase();
}

void ZtLibSDKUtil::pay(int payPoint, Grant grant)
{
    if (m_handler || !SDKConfig::getInstance()->isOpenZtLibSdk())
        return;
    m_grant = std::move(grant);
    ZtHandler* handler = pooled<ZtHandler>();
    handler->setCallback([this](_message message) { handleMessage(message); });
    {
        // Released before the host is called: an answer takes ZtPay's lock and then this one, so
        // holding this one while pay() takes ZtPay's could deadlock.
        const std::lock_guard guard(m_lock);
        m_handler = handler;
        m_payPoint = payPoint;
    }
    // The handler is already in place here, since the answer may arrive before this call returns.
    if (!ZtLibCpp::pay.pay(payPoint, &ZtLibSDKUtil::payCallback, this))
        endPurchase();
}

void ZtLibSDKUtil::payCallback(void* user, int result, int payPoint)
{
    auto* self = static_cast<ZtLibSDKUtil*>(user);
    // Keeps endPurchase() from releasing the handler during the post.
    const std::lock_guard guard(self->m_lock);
    // A late repeat of an earlier answer must neither grant its goods again nor settle this purchase.
    if (self->m_handler && payPoint == self->m_payPoint)
        self->m_handler->postMessage({.result = result, .payPoint = payPoint});
}

void ZtLibSDKUtil::handleMessage(_message message)
{
    // Taken out before endPurchase(), which clears m_grant.
    const Grant grant = std::move(m_grant);
    // Ended first, so that an observer can start the next purchase.
    endPurchase();
    // Any other result just ends the purchase: nothing is granted or announced.
    if (message.result == kResultSuccess)
        deliver(message.payPoint, grant);
}

void ZtLibSDKUtil::deliver(int payPoint, const Grant& grant)
{
    if (grant) {
        // Lasts for this block only, so the batch is over before the seller hears of the goods.
        const Settings::Batch oneWrite;
        grant();
    }
    // A seller reports its own sales; one that has closed cannot.
    if (!ZtPayEvent::dispatchEvent(successEvent(payPoint)))
        PlayerLogUtil::getInstance()->submitPayDatetime(payPoint);
    Notifications::instance().post(kStockChanged);
}

void ZtLibSDKUtil::endPurchase()
{
    m_grant = nullptr;
    const std::lock_guard guard(m_lock);
    if (m_handler)
        m_handler->cleanUp();
    m_handler = nullptr;
}
