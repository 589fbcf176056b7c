/*
 * Follows purchases from ZtLibSDKUtil::pay through the host's answer to the grant and the seller's
 * notification. observe() records in granted the event types a seller hears, and step() runs the
 * frames in which answers take effect, so a test pays, steps and then compares the list. The
 * fixture sets whether the host accepts a request or holds it until releasePayment(), and
 * answerPayment() adds answers by hand. The tests expect one request in flight at a time and one
 * grant for it, however often the host answers.
 */
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "platform/ZtLibCpp.h"
#include "platform/ZtLibSDKUtil.h"
#include "platform/ZtPayEvent.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Purchase : public SceneFixture {
protected:
    void observe(const std::string& seller)
    {
        Notifications::instance().addObserver(this, seller, [this](Object* payload) {
            EXPECT_EQ(std::this_thread::get_id(), glThread);
            granted.push_back(static_cast<ZtPayEvent*>(payload)->getType());
        });
    }
    // Static, so that an observer's lambda can call it without capturing the fixture.
    static void pay(int payPoint) { ZtLibSDKUtil::getInstance()->pay(payPoint); }

    const std::thread::id glThread = std::this_thread::get_id();
    std::vector<int> granted;
};

} // namespace

TEST_F(Purchase, SuccessReachesItsSellerOnTheGlThreadWithinTwoFrames)
{
    // A row's position is its pay point, so the order matters: row 4 is kPayHp, heard by GS_Game
    // as type 9, and row 6 is kPayBomb, type 13.
    const std::pair<const char*, int> sellerAndType[] = {{"LimitCountGiftPopUI", 3},
                                                         {"LimitTimeGiftPopUI", 1},
                                                         {"DiscountGiftPopUpUI", 5},
                                                         {"GS_Main", 7},
                                                         {"GS_Game", 9},
                                                         {"GS_Game", 11},
                                                         {"GS_Game", 13},
                                                         {"GS_LotteryPerfectPass", 19},
                                                         {"GS_LotteryPerfectPass", 21},
                                                         {"TheThirdPlaneUnlock", 17},
                                                         {"DailyGiftPopUpUI", 15}};
    setPayments(Payments::Accept);
    int payPoint = 0;
    for (const auto& [seller, type] : sellerAndType) {
        observe(seller);
        pay(payPoint++);
        // Even an accepted payment grants nothing inside pay(); it takes effect in a later frame.
        EXPECT_THAT(granted, IsEmpty());
        step(2);
        EXPECT_THAT(std::exchange(granted, {}), ElementsAre(type)) << seller;
        // GS_Game has three rows, so its observer goes before the next row adds one under the same
        // name.
        Notifications::instance().removeObserver(this);
    }
}

TEST_F(Purchase, OneIsInFlightAtATimeAndADeclinedOneMakesWayForTheNext)
{
    observe("GS_Game");
    pay(kPayHp);
    // Dropped, since the first request is still in flight: the host calls below show no request
    // for the shield.
    pay(kPayShield);
    step(2);
    setPayments(Payments::Hold);
    pay(kPayBomb);
    step(100);
    pay(kPayBomb);
    EXPECT_THAT(takeHostCalls(), ElementsAre("pay 4", "pay 6"));
    EXPECT_THAT(granted, IsEmpty());

    releasePayment();
    step(2);
    EXPECT_THAT(granted, ElementsAre(ZtPayEvent::EVENT_TYPE_BUY_BOMB_SUCCESS));
}

TEST_F(Purchase, RepeatedAndLateAnswersGrantNothingMore)
{
    observe("GS_Game");
    setPayments(Payments::Accept);
    pay(kPayHp);
    // Repeats the answer before a frame has run; the next one comes after the purchase is settled.
    answerPayment(1, kPayHp);
    step(3);
    answerPayment(1, kPayHp);
    step(3);

    setPayments(Payments::Hold);
    pay(kPayShield);
    // Names another pay point than the pending shield, so it must leave that request in flight.
    answerPayment(1, kPayHp);
    step(3);
    EXPECT_TRUE(ZtLibSDKUtil::getInstance()->isPaying());

    ZtLibSDKUtil::destoryInstance();
    releasePayment();
    step(3);
    EXPECT_THAT(granted, ElementsAre(ZtPayEvent::EVENT_TYPE_BUY_HP_SUCCESS));
}

TEST_F(Purchase, OnlyTheGrantOfTheRequestThatSucceededRunsAndItRunsBeforeTheSellerHears)
{
    const auto payFor = [this](int goods) {
        ZtLibSDKUtil::getInstance()->pay(kPayHp, [this, goods] { granted.push_back(goods); });
    };
    // Negative, so that a grant's mark cannot be mistaken for an event type in the same list.
    constexpr int kDeclined = -1, kPaid = -2, kIgnored = -3;
    observe("GS_Game");
    payFor(kDeclined);
    step(3);

    setPayments(Payments::Hold);
    payFor(kPaid);
    payFor(kIgnored);
    releasePayment();
    answerPayment(1, kPayHp);
    step(3);
    EXPECT_THAT(granted, ElementsAre(kPaid, ZtPayEvent::EVENT_TYPE_BUY_HP_SUCCESS));
}

TEST_F(Purchase, WhatAGrantSavesReachesTheDiskTogether)
{
    const auto onDisk = [] {
        const Bytes file = Files::read(Files::writableFolder() + "settings.txt").value_or(Bytes());
        return std::string(file.begin(), file.end());
    };
    setPayments(Payments::Accept);
    ZtLibSDKUtil::getInstance()->pay(kPayHp, [&] {
        UserDefaultUtil::getInstance()->saveData("goods", 1);
        // Looks from inside the grant, between its two saves. If the grant did not run at all, the
        // check after the frames would fail for want of "goods=".
        EXPECT_THAT(onDisk(), Not(HasSubstr("goods=")));
        UserDefaultUtil::getInstance()->saveData("bought", true);
    });
    step(2);
    EXPECT_THAT(onDisk(), AllOf(HasSubstr("goods="), HasSubstr("bought=")));
}

TEST_F(Purchase, AnObserverCanStartTheNext)
{
    // Pays from within the notification of the first purchase, which must by then no longer count
    // as in flight, or this request would be dropped.
    Notifications::instance().addObserver(this, "GS_Main", [](Object*) { pay(kPayBomb); });
    observe("GS_Game");
    setPayments(Payments::Accept);
    pay(kPayStrengthen);
    step(4);
    EXPECT_THAT(granted, ElementsAre(ZtPayEvent::EVENT_TYPE_BUY_BOMB_SUCCESS));
}

TEST_F(Purchase, AnUnreachableHostDoesNotBlockLaterOnes)
{
    JavaVM* vm = ZtLibCpp::getJavaVM();
    ZtLibCpp::setJavaVM(nullptr);
    // Cannot reach the host, and must not stay in flight, or the bomb below would be dropped as a
    // second request.
    pay(kPayHp);
    ZtLibCpp::setJavaVM(vm);
    pay(kPayBomb);
    EXPECT_THAT(takeHostCalls(), ElementsAre("pay 6"));
}
