/*
 * Checks the offers that sell packs and planes, in the hangar and between stages. A test opens an
 * offer, taps its buy or close button and then looks at the pop-ups, the player's items and the
 * stage being loaded. Payments are either accepted at once or held back until releasePayment,
 * which lets a success arrive after the offer was closed, reopened or left for a fight. The battle
 * fixture builds on the hangar one and adds a second stage that is already cleared.
 */
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "engine/core/Notifications.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserBusiness.h"
#include "screens/hangar/GS_Main.h"
#include "screens/shop/DiscountGiftPopUpUI.h"
#include "screens/shop/TheThirdPlaneUnlock.h"
#include "support/MenuFixture.h"
#include "support/Taps.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/popups/UIEvent.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace taps;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kPackBuy{240, 170};
constexpr Point kPackClose{396, 618};
constexpr Point kThirdPlaneBuy{240, 207};
constexpr Point kThirdPlaneClose{433, 655};
constexpr int kOpeningFrames = 10;

// The hangar of a player who has seen the opening and taken today's gift.
class Shop : public MenuFixture {
protected:
    // Set in the constructor, ahead of SetUp, so that the option is already there when the base
    // fixture starts the game.
    Shop() { options.draw = true; }

    void SetUp() override
    {
        // Stops here if the base fixture failed, since the steps below need a running game.
        ASSERT_NO_FATAL_FAILURE(MenuFixture::SetUp());
        scenes().replaceGameState(kStateHangar);
        step(kOpeningFrames);
    }

    // Null when the screen in front is not the hangar, which one test uses to tell whether the
    // player has left it.
    static GS_Main* hangar() { return dynamic_cast<GS_Main*>(screen()); }
};

// The battle screen of a player who has just cleared the second stage.
class ShopInBattle : public Shop {
protected:
    void SetUp() override
    {
        // Overrides the constructor's choice, and so has to come before the base SetUp.
        options.draw = false;
        Shop::SetUp();
        ASSERT_TRUE(loadFirstStage());
        // Stage indices count from 0, so 1 is the second stage and the tests below expect 2 for
        // the third.
        fight().stageIndex = 1;
        fight().isCleared = true;
        setPayments(Payments::Accept);
    }

    void press(Point button)
    {
        // Lets a pop-up that has just been shown finish opening before the tap.
        step(kOpeningFrames);
        tap(button);
    }
};

} // namespace

TEST_F(Shop, ARewardsOkTellsItsSellerAndThenTheHangar)
{
    // Maps the type given to the reward to the events its OK must post, in this order. Type 11
    // reaches two offers and not the hangar, and type 16 reaches nobody.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"LimitTimeGiftPopUI 1", "GS_Main 6"}},
        {5, {"TheThirdPlaneUnlock 5", "GS_Main 6"}},
        {9, {"GS_Game 9"}},
        {11, {"LimitTimeGiftPopUI 1", "DiscountGiftPopUpUI 10"}},
        {16, {}},
    };
    std::vector<std::string> posted;
    for (const char* name :
         {"LimitTimeGiftPopUI", "DiscountGiftPopUpUI", "TheThirdPlaneUnlock", "GS_Main", "GS_Game"}) {
        Notifications::instance().addObserver(this, name, [&](Object* payload) {
            const auto* event = static_cast<UIEvent*>(payload);
            // The reward must already be gone when the first observer hears of it, because an
            // observer may open the next pop-up.
            EXPECT_THAT(popUps(), IsEmpty());
            posted.push_back(event->getObserverName() + " " + std::to_string(event->getType()));
        });
    }
    for (const auto& [type, expected] : cases) {
        hangar()->showGainPopUpUI(type, {{kItemPlane0, 1}, {99, 1}});
        step(2);
        tap(kPlaneRewardOk);
        EXPECT_THAT(popUps(), IsEmpty());
        // Taking the list also empties it, so each case sees its own events alone.
        EXPECT_EQ(std::exchange(posted, {}), expected) << type;
    }
}

TEST_F(Shop, AnOfferThatIsOpenedAgainShowsTheLatePaymentAndDoesNotGrantItTwice)
{
    setPayments(Payments::Hold);
    hangar()->showDiscountGiftPopUpUI();
    step(kOpeningFrames);
    tap(kPackBuy);
    tap(kPackClose);
    ASSERT_THAT(popUps(), IsEmpty());

    hangar()->showDiscountGiftPopUpUI();
    // Discards the calls made so far, so that the last check sees just those that follow the
    // payment.
    takeHostCalls();
    ASSERT_TRUE(releasePayment());
    step(kOpeningFrames);
    // The payment began in the offer that was closed, yet the reward appears above the one opened
    // in its place. One OK then closes both.
    EXPECT_THAT(popUps(), ElementsAre(IUIConst::kPopUpDiscountGift, IUIConst::kPopUpReward));
    tap(kPlaneRewardOk);
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_EQ(user().count(kItemPlane4), 1);
    EXPECT_TRUE(user().isBuyLimitTimeGift);
    EXPECT_THAT(takeHostCalls(), ElementsAre("event 6 2|0"));
}

TEST_F(Shop, ACloseInTheFrameOfTheSuccessNeverLeavesTheRewardWithoutItsHangar)
{
    user().isPlayedCG = false;
    setPayments(Payments::Hold);
    hangar()->showLimitCountGiftPopUI();
    step(kOpeningFrames);
    tap(kPackBuy);
    touchDown(kPackClose);
    step();
    // No frame passes between lifting the finger and the payment, so the close and the success
    // meet in the same frame.
    touchUp(kPackClose);
    ASSERT_TRUE(releasePayment());
    step(kOpeningFrames);
    EXPECT_EQ(user().count(kItemPlane3), 1);
    // Two endings are allowed: something is still shown over the hangar, or nothing is shown and
    // the hangar has been left. A reward without its hangar fails, and so does a bare hangar.
    EXPECT_EQ(popUps().empty(), hangar() == nullptr);
}

TEST_F(Shop, APackThatArrivesDuringAFightOutlastsItsLoss)
{
    setPayments(Payments::Hold);
    hangar()->showLimitTimeGiftPopUI();
    step(kOpeningFrames);
    tap(kPackBuy);
    tap(kPackClose);
    // Begins a new fight's records before the pack arrives, so the pack has to survive the saving
    // of a loss.
    fight().initFightData();
    ASSERT_TRUE(releasePayment());
    step(2);
    const auto stock = user().itemCounts;
    // Had the pack not arrived, the comparison below could pass without showing anything.
    ASSERT_GT(user().count(kItemCrystal), 0);
    HeronData::sharedData()->userBusiness()->saveUserData(false);
    EXPECT_EQ(user().itemCounts, stock);
}

TEST_F(ShopInBattle, DecliningBothPacksLeadsToTheThirdStageEvenWithTheOpeningUnseen)
{
    user().isPlayedCG = false;
    ASSERT_TRUE(battle()->checkGift());
    // Declining the first pack opens the second one; loading may begin only after that is declined
    // too.
    press(kPackClose);
    EXPECT_THAT(popUps(), ElementsAre(IUIConst::kPopUpLimitCountGift));
    EXPECT_FALSE(isLoading());
    press(kPackClose);
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_TRUE(battle() && isLoading());
    EXPECT_EQ(fight().stageIndex, 2);
}

TEST_F(ShopInBattle, BuyingAPackLeadsToTheThirdStageInItsPlane)
{
    ASSERT_TRUE(battle()->checkGift());
    press(kPackBuy);
    press(kPlaneRewardOk);
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(fight().stageIndex, 2);
    EXPECT_EQ(fight().planeId, 4);
}

TEST_F(ShopInBattle, TheDiscountAboveAResultOnlyCloses)
{
    // The first round closes the offer and the second buys it, so the plane count of 1 at the end
    // comes from the second alone.
    for (const std::vector<Point>& presses : {std::vector{kPackClose}, {kPackBuy, kPlaneRewardOk}}) {
        DiscountGiftPopUpUI::createWithAttribute(battle(), DiscountGiftPopUpUI::kContextResult)
            ->show(IUIConst::kPopUpDiscountGift);
        for (Point button : presses)
            press(button);
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_FALSE(isLoading());
    }
    EXPECT_EQ(user().count(kItemPlane4), 1);
}

TEST_F(ShopInBattle, TheResultFollowsTheThirdPlaneBoughtOrNot)
{
    fight().stageIndex = 2;
    for (const std::vector<Point>& presses :
         {std::vector{kThirdPlaneClose}, {kThirdPlaneBuy, kPlaneRewardOk}}) {
        TheThirdPlaneUnlock::create(battle())->show(IUIConst::kPopUpThirdPlane);
        for (Point button : presses)
            press(button);
        EXPECT_THAT(popUps(), ElementsAre(IUIConst::kPopUpAccount));
        // The result left by the first round would otherwise still be in the list that the second
        // round compares.
        PopupUIManager::getInstance()->clearAllUI();
    }
    EXPECT_EQ(user().count(kItemPlane2), 1);
}
