/*
 * Walks through the panels that open during and after a fight and checks the state, the pop-ups
 * and the stock that each path ends with. SetUp leaves the hangar for the first stage and waits
 * until it is being fought; the helpers then pause it, lose it or dress it up as a win. Purchases
 * go through a payment switch that accepts them or holds them back, which lets the tests deliver a
 * reward late. A fight's own use of items is undone on leaving, while purchases have to last.
 */
#include "app/Utilities.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/GiftBusiness.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/MenuFixture.h"
#include "support/Taps.h"
#include "ui/popups/PopupUILayer.h"
#include "ui/popups/PopupUIManager.h"

#include <algorithm>

using namespace engine;
using namespace taps;

namespace {

// In a view of 480 x 854.
constexpr Point kYes{335, 409}, kNo{145, 409};
constexpr Point kGiftBag{240, 227}, kOfferBuy{240, 180};
// A reward with three items has a taller panel, so its button sits 75 points lower than the one
// for a single item.
constexpr Point kOneItemOk{240, 334}, kThreeItemsOk{240, 259};
constexpr Point kRestartYes{340, 384}, kRestartNo{140, 384};
// Which of these exists depends on the stage won: the tests use the centred one after the first
// two stages and the pair after the third and the last.
constexpr Point kOnlyResultButton{240, 369}, kContinue{335, 369}, kToHangar{145, 369};
// A quarter of a second at 60 frames, given to a panel before and after a tap.
constexpr int kPanelFrames = 15;
constexpr int kLongFrames = 2000;

using Ids = std::vector<int>;
// Lives, shields and bombs.
using Stock = std::array<long long, 3>;

// The stock at the start of each fight here, and what a fight left without a purchase has to
// restore.
constexpr Stock kStartingStock{2, 1, 1};

class Panels : public MenuFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base returns only from the base, so the macro is needed to stop
        // here as well.
        ASSERT_NO_FATAL_FAILURE(MenuFixture::SetUp());
        // A replay of the first stage, which tells no story.
        user().curActivateMaxStage = 1;
        scenes().replaceGameState(kStateHangar);
        GS_Game::loadStage(0);
        ASSERT_TRUE(reaches(kBattleStateFight));
    }

    // The live counts, which change as the fight uses items. savedStock reads the stored ones
    // instead.
    static Stock heldStock()
    {
        return {user().count(kItemLife), user().count(kItemShield), user().count(kItemBomb)};
    }
    static Stock savedStock() { return {saved(kItemLife), saved(kItemShield), saved(kItemBomb)}; }

    // battle() is tested first, since there is none while the scene changes. Answers false once
    // the limit of frames has passed.
    bool reaches(kBattleState state)
    {
        return stepUntil([=] { return battle() && battle()->getState() == state; }, kLongFrames);
    }

    // Panels open by themselves here, so this one also waits beforehand.
    void press(Point button)
    {
        step(kPanelFrames);
        tap(button);
        step(kPanelFrames);
    }

    void pause()
    {
        pressBack();
        ASSERT_EQ(battle()->getState(), kBattleStatePause);
    }

    // Takes the shields away so that none can absorb a hit, then strikes once on each try until
    // the revive panel opens. The strike's own result is dropped by the comma, and only the state
    // ends the wait.
    void lose()
    {
        user().itemCounts[kItemShield] = 0;
        ASSERT_TRUE(
            stepUntil([] { return battle()->hurtPlane(100'000), battle()->getState() == kBattleStateRevive; },
                      kLongFrames));
    }

    // The stage and the progress are only pretended: the first stage is what was loaded.
    void win(int stage, int unlocked)
    {
        fight().stageIndex = stage;
        // Assigned from right to left, so the user's progress and the fight's record of it agree.
        // The tests give both arguments the same value, so the stage won is also the furthest one.
        fight().startMaxStage = user().curActivateMaxStage = unlocked;
        fight().isCleared = true;
        battle()->setState(kBattleStateStageOver);
        // Called by hand once the state is set, as no real end of the stage leads up to it. The
        // frames after it let the result panel open.
        battle()->checkFightWin();
        step(90);
    }

    // Compares only the start of each call, so a longer number beginning with the same digit would
    // count too.
    int hostCalls(const std::string& prefix)
    {
        return std::ranges::count_if(takeHostCalls(), [&](auto& call) { return call.starts_with(prefix); });
    }
};

TEST_F(Panels, TheBackgroundPausesAndTheFightResumesOnlyAfterTheCount)
{
    enterBackground();
    enterForeground();
    ASSERT_EQ(battle()->getState(), kBattleStatePause);
    press(kResume);
    // The count has run for 30 frames by this tap. The fight is not back yet, and the quit entry
    // must no longer react.
    press(kQuitEntry);
    EXPECT_EQ(battle()->getState(), kBattleStatePause);
    EXPECT_TRUE(reaches(kBattleStateFight));
}

TEST_F(Panels, QuittingAsksFirstAndGivesBackWhatTheFightUsed)
{
    // Plays the part of a bomb dropped in the fight. After quitting it has to be back.
    user().itemCounts[kItemBomb] = 0;
    pause();
    press(kQuitEntry);
    ASSERT_EQ(battle()->getState(), kBattleStateQuitConfirm);
    press(kNo);
    ASSERT_EQ(battle()->getState(), kBattleStatePause);
    press(kQuitEntry);
    press(kYes);
    EXPECT_EQ(state(), kStateHangar);
    EXPECT_EQ(heldStock(), kStartingStock);
}

TEST_F(Panels, AShopLeadsBackToWhereItWasOpenedFrom)
{
    pause();
    press(kShieldEntry);
    ASSERT_EQ(battle()->getState(), kBattleStateBuyShield);
    // Leads back to the pause panel, so resume has to be pressed before the fight goes on.
    press(kShopClose);
    press(kResume);
    ASSERT_TRUE(reaches(kBattleStateFight));

    // Without a pause before it, the same close button leads straight back to the fight.
    battle()->gotoBuyBomb();
    ASSERT_EQ(battle()->getState(), kBattleStateBuyBomb);
    press(kShopClose);
    EXPECT_TRUE(reaches(kBattleStateFight));
}

TEST_F(Panels, LosingAndDecliningLeadsToTheHangar)
{
    lose();
    press(kYes);
    EXPECT_EQ(hostCalls("pay 4"), 1);
    // Asking the host for a payment grants nothing by itself, so there is no reward and declining
    // is still possible.
    EXPECT_EQ(popUps(), Ids{});
    press(kNo);
    EXPECT_EQ(state(), kStateHangar);
    EXPECT_EQ(savedStock(), kStartingStock);
}

TEST_F(Panels, TheHealthPackRevivesOnceItsRewardIsConfirmed)
{
    lose();
    setPayments(Payments::Accept);
    press(kYes);
    // Losing left no lives, no shield and one bomb. The pack's two lives, one shield and one bomb
    // make this, and it is saved before the reward is confirmed.
    EXPECT_EQ(savedStock(), (Stock{2, 1, 2}));
    EXPECT_EQ(battle()->getState(), kBattleStateRevive);
    press(kThreeItemsOk);
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
    EXPECT_FALSE(battle()->getPlane()->isDead());
    EXPECT_EQ(heldStock(), (Stock{2, 1, 2}));
}

TEST_F(Panels, AHealthPackPaidAfterTheFightAddsToTheRestoredStock)
{
    lose();
    setPayments(Payments::Hold);
    press(kYes);
    press(kNo);
    ASSERT_TRUE(releasePayment());
    step(kPanelFrames);
    // The fight was left before the payment came, so the pack is added to the restored 2, 1 and 1.
    EXPECT_EQ(savedStock(), (Stock{4, 2, 2}));
}

TEST_F(Panels, APackPaidWhileAnotherFightLoadsIsShownPausedAndSurvivesLosingIt)
{
    pause();
    press(kBombEntry);
    setPayments(Payments::Hold);
    press(kShopBuy);
    battle()->leaveToHangar();
    GS_Game::loadStage(0);
    ASSERT_TRUE(reaches(kBattleStateLoading));
    // The payment arrives while the next fight is still loading, so its reward has to wait for
    // that fight and hold it in pause.
    ASSERT_TRUE(releasePayment());
    ASSERT_TRUE(reaches(kBattleStatePause));
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpReward});
    battle()->leaveToHangar();
    EXPECT_EQ(popUps(), Ids{});
    // One bomb from the start and five from the purchase, which belongs to neither fight and stays
    // when the second is left.
    EXPECT_EQ(savedStock(), (Stock{2, 1, 6}));
}

TEST_F(Panels, ALateRewardHoldsTheCount)
{
    user().itemCounts[kItemShield] = 0;
    battle()->getPlane()->shieldOff();
    battle()->gotoBuyShield();
    setPayments(Payments::Hold);
    press(kShopBuy);
    press(kShopClose);
    ASSERT_TRUE(releasePayment());
    // The closed shop would have counted down to the fight within these five seconds. The reward
    // holds it until it is confirmed, though the shield is already up.
    step(300);
    EXPECT_EQ(battle()->getState(), kBattleStateBuyShield);
    EXPECT_TRUE(battle()->getPlane()->isShieldShown());
    press(kOneItemOk);
    EXPECT_TRUE(reaches(kBattleStateFight));
}

TEST_F(Panels, TheGiftBagChangesItsOfferOnlyBetweenPanels)
{
    pause();
    // The limited offer ends while the pause panel is open. The bag then answers with a tip, and
    // takes up the discount only after a shop has been opened and closed.
    moveClock(GiftBusiness::LIMIT_TIME_GIFT_TOTAL_TIME);
    press(kGiftBag);
    EXPECT_TRUE(Utilities::getInstance()->isTipDialogShown());
    EXPECT_EQ(popUps(), Ids{});
    press(kBombEntry);
    press(kShopClose);
    press(kGiftBag);
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpDiscountGift});
}

TEST_F(Panels, APlaneBoughtFromTheGiftBagCanRestartTheStage)
{
    pause();
    press(kGiftBag);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpLimitTimeGift});
    setPayments(Payments::Accept);
    press(kOfferBuy);
    // Includes what came with the plane, and the restart must leave it as it is.
    const Stock bought = heldStock();
    press(kPlaneRewardOk);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpRestartFight});
    press(kRestartYes);
    ASSERT_TRUE(reaches(kBattleStateFight));
    EXPECT_EQ(fight().planeId, 4);
    EXPECT_EQ(heldStock(), bought);
    pause();
    // The plane is owned and the offer used up, so the bag opens nothing.
    press(kGiftBag);
    EXPECT_EQ(popUps(), Ids{});
}

TEST_F(Panels, ShieldsFromTheGiftBagShowAtOnce)
{
    // Spending the last shield offers more; declined, the fight goes on without one.
    user().itemCounts[kItemShield] = 0;
    // The shield goes down with none in stock, so the shop opens by itself and the next press
    // closes it.
    battle()->getPlane()->shieldOff();
    press(kShopClose);
    ASSERT_TRUE(reaches(kBattleStateFight));
    ASSERT_FALSE(battle()->getPlane()->isShieldShown());
    pause();
    press(kGiftBag);
    setPayments(Payments::Accept);
    press(kOfferBuy);
    press(kPlaneRewardOk);
    // Declining the restart keeps the present fight, where the new shields have to show without
    // one.
    press(kRestartNo);
    press(kResume);
    ASSERT_TRUE(reaches(kBattleStateFight));
    EXPECT_GT(user().count(kItemShield), 0);
    EXPECT_TRUE(battle()->getPlane()->isShieldShown());
}

TEST_F(Panels, TheFirstLossInTheFourthStageBringsTheDiscount)
{
    // Counted from 0, so this pretends the fourth stage.
    fight().stageIndex = 3;
    battle()->gotoReborn();
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpDiscountGift});
    // The offer takes this tap. On the revive panel the same point would have led to the hangar.
    press(kNo);
    EXPECT_EQ(state(), kStateBattle);
}

using Result = Panels;

TEST_F(Result, TheFirstStageLeadsStraightToTheSecond)
{
    user().isLottery = true;
    win(0, 0);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpAccount});
    press(kOnlyResultButton);
    // The button starts the next stage directly, while after the second stage it opens an offer
    // and loads nothing.
    EXPECT_EQ(fight().stageIndex, 1);
    EXPECT_TRUE(Utilities::getInstance()->getLoadingAnim());
}

TEST_F(Result, TheSecondStageLeadsToTheOffers)
{
    win(1, 1);
    press(kOnlyResultButton);
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpLimitTimeGift});
    EXPECT_FALSE(Utilities::getInstance()->getLoadingAnim());
}

TEST_F(Result, TheThirdStageOffersItsPlaneFirst)
{
    win(2, 2);
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpThirdPlane});
}

TEST_F(Result, TheGuideLeavesOnlyTheWayToTheHangar)
{
    // The plane that this stage would offer is already owned, so the result panel comes first.
    user().itemCounts[kItemPlane2] = 1;
    win(2, 2);
    // Has no effect under the guide: the result panel must still be there for the next press.
    press(kContinue);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpAccount});
    press(kToHangar);
    EXPECT_EQ(state(), kStateHangar);
}

TEST_F(Result, TheLastStageLeadsToTheEnding)
{
    // Counts the limited offer as bought, so that it cannot come up before the ending.
    user().isBuyLimitTimeGift = true;
    win(kLastStageIndex, kLastStageIndex);
    press(kContinue);
    EXPECT_EQ(state(), kStateEnding);
}

} // namespace
