/*
 * Drives the pause, shop, revive, quit and result panels by taps at fixed points, and checks where
 * each leads and what stock remains. SetUp brings the first stage to its fighting state; a test
 * then pauses, loses or pretends a win, presses buttons and reads the battle's state, the open
 * pop-ups or the stock. Payments can be accepted at once or held and released later, so a reward
 * may arrive in another state than the one it was bought in. Stock is read live during a fight and
 * from storage where the saved result matters.
 */
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupUILayer.h"
#include "ui/popups/PopupUIManager.h"

#include <algorithm>

using namespace engine;

namespace {

// In a view of 480 x 854.
constexpr Point kResume{240, 359}, kBombEntry{240, 607}, kShieldEntry{240, 532}, kQuitEntry{240, 457};
constexpr Point kYes{335, 409}, kNo{145, 409};
constexpr Point kShopBuy{240, 369}, kShopClose{422, 601};
constexpr Point kGiftBag{240, 227}, kOfferBuy{240, 180};
// The confirm button's height depends on what the reward panel lists, so the point has to match
// the reward.
constexpr Point kOneItemOk{240, 334}, kThreeItemsOk{240, 259}, kPlaneOk{240, 127};
constexpr Point kRestartYes{340, 384};
// The tests find one centred button after the first two stages, and two side by side after the
// third and the last.
constexpr Point kOnlyResultButton{240, 369}, kContinue{335, 369}, kToHangar{145, 369};
constexpr int kSettleFrames = 15;
// The limit for long waits such as loading a stage, about 33 seconds at 60 frames a second.
constexpr int kLongFrames = 2000;

using Ids = std::vector<int>;
using Stock = std::array<long long, 3>;

UserEntity& user()
{
    return *HeronData::sharedData()->userEntity();
}

FightBusiness& fight()
{
    return client::fight();
}

// Null while another scene is current, so a wait that spans a change of scene has to test it
// first.
GS_Game* battle()
{
    return dynamic_cast<GS_Game*>(SceneManager::getInstance()->getGameState());
}

int gameState()
{
    return SceneManager::getInstance()->getGameStateId();
}

// Covers only the pop-up manager's panels. Pause, shops and the revive panel do not appear here
// and are recognised by the battle's state.
Ids popUps()
{
    Ids ids;
    for (const PopupUIItem* item : PopupUIManager::getInstance()->getUIArray())
        ids.push_back(item->getUIId());
    return ids;
}

// Lives, shields and bombs.
Stock stock()
{
    return {user().count(kItemLife), user().count(kItemShield), user().count(kItemBomb)};
}

// Reads what was written to storage under each item's key, which can differ from the live counts
// during a fight.
Stock savedStock()
{
    const auto saved = [](int item) {
        return UserDefaultUtil::getInstance()->loadLongData(
            UserBusiness::genPersistenceKeyByPersistenceId(item));
    };
    return {saved(kItemLife), saved(kItemShield), saved(kItemBomb)};
}

// Two lives, one shield and one bomb. Quitting or losing a fight has to bring the stock back to
// this.
constexpr Stock kStartingStock{2, 1, 1};

class Panels : public GameFixture {
protected:
    Panels() { options.draw = false; }

    void SetUp() override
    {
        GameFixture::SetUp();
        user().isPlayedCG = user().todayIsBuyDailyGift = true;
        // A replay of the first stage, which tells no story.
        user().curActivateMaxStage = 1;
        SceneManager::getInstance()->replaceGameState(kStateHangar);
        GS_Game::loadStage(0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use battle()
        // at their start without a check.
        ASSERT_TRUE(reaches(kBattleStateFight));
    }

    bool reaches(kBattleState state)
    {
        return stepUntil([=] { return battle() && battle()->getState() == state; }, kLongFrames);
    }

    // Waits before the tap for a panel to open and after it for the effect. Two presses in a row
    // put 30 frames between their taps, which matters while a count is running.
    void press(Point button)
    {
        step(kSettleFrames);
        tap(button);
        step(kSettleFrames);
    }

    // A failed assertion ends only this helper, and the test that called it goes on.
    void pause()
    {
        pressBack();
        ASSERT_EQ(battle()->getState(), kBattleStatePause);
    }

    void lose()
    {
        // Without this a shield could take the hit. The wait below then hits again on each try,
        // since one hit need not bring the revive panel; the comma makes it strike first and then
        // test the state.
        user().itemCounts[kItemShield] = 0;
        ASSERT_TRUE(
            stepUntil([] { return battle()->hurtPlane(100'000), battle()->getState() == kBattleStateRevive; },
                      kLongFrames));
    }

    // The stage and the progress are only pretended: the first stage is what was loaded.
    void win(int stage, int unlocked)
    {
        fight().stageIndex = stage;
        // The tests pass the same number for both arguments, which makes the stage just won the
        // furthest one unlocked.
        fight().unlockedStageAtStart = user().curActivateMaxStage = unlocked;
        fight().isCleared = true;
        battle()->setState(kBattleStateStageOver);
        battle()->checkFightWin();
        // A second and a half for the result panel to come up by itself.
        step(90);
    }

    // Matches only the beginning of a call, so "pay 4" would also count a call that starts with
    // "pay 41".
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
    // Comes 30 frames after the tap on resume, while the count still runs. The tap must not reach
    // the quit entry.
    press(kQuitEntry);
    EXPECT_EQ(battle()->getState(), kBattleStatePause);
    EXPECT_TRUE(reaches(kBattleStateFight));
}

TEST_F(Panels, QuittingAsksFirstAndGivesBackWhatTheFightUsed)
{
    // Stands for a bomb used in the fight, which quitting has to give back.
    user().itemCounts[kItemBomb] = 0;
    pause();
    press(kQuitEntry);
    ASSERT_EQ(battle()->getState(), kBattleStateQuitConfirm);
    press(kNo);
    ASSERT_EQ(battle()->getState(), kBattleStatePause);
    press(kQuitEntry);
    press(kYes);
    EXPECT_EQ(gameState(), kStateHangar);
    EXPECT_EQ(stock(), kStartingStock);
}

TEST_F(Panels, AShopLeadsBackToWhereItWasOpenedFrom)
{
    pause();
    press(kShieldEntry);
    ASSERT_EQ(battle()->getState(), kBattleStateBuyShield);
    press(kShopClose);
    press(kResume);
    ASSERT_TRUE(reaches(kBattleStateFight));

    // Opened straight from the fight, so closing the shop leads back there without a press on
    // resume.
    battle()->gotoBuyBomb();
    ASSERT_EQ(battle()->getState(), kBattleStateBuyBomb);
    press(kShopClose);
    EXPECT_TRUE(reaches(kBattleStateFight));
}

TEST_F(Panels, LosingAndDecliningLeadsToTheHangar)
{
    lose();
    press(kYes);
    // The payment has been asked for but not granted, so no reward shows and the panel can still
    // be declined.
    EXPECT_EQ(hostCalls("pay 4"), 1);
    EXPECT_EQ(popUps(), Ids{});
    press(kNo);
    EXPECT_EQ(gameState(), kStateHangar);
    EXPECT_EQ(savedStock(), kStartingStock);
}

TEST_F(Panels, TheHealthPackRevivesOnceItsRewardIsConfirmed)
{
    lose();
    setPayments(Payments::Accept);
    press(kYes);
    // The pack holds two lives, a shield and a bomb. Losing had used up both lives and the shield
    // but left the bomb, which gives 2, 1 and 2.
    EXPECT_EQ(savedStock(), (Stock{2, 1, 2}));
    EXPECT_EQ(battle()->getState(), kBattleStateRevive);
    press(kThreeItemsOk);
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
    EXPECT_FALSE(battle()->getPlane()->isDead());
    EXPECT_EQ(stock(), (Stock{2, 1, 2}));
}

TEST_F(Panels, AHealthPackPaidAfterTheFightAddsToTheRestoredStock)
{
    lose();
    setPayments(Payments::Hold);
    press(kYes);
    press(kNo);
    // Declining has already restored 2, 1 and 1, so the pack comes on top of that and makes 4, 2
    // and 2.
    ASSERT_TRUE(releasePayment());
    step(kSettleFrames);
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
    ASSERT_TRUE(releasePayment());
    // The reward keeps the new fight from running on unseen: it opens paused, with the reward on
    // show.
    ASSERT_TRUE(reaches(kBattleStatePause));
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpReward});
    battle()->leaveToHangar();
    EXPECT_EQ(popUps(), Ids{});
    // The one bomb from the start plus the five bought. Leaving the second fight must not take
    // them back.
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
    // Five seconds, by which the fight would have resumed if the unconfirmed reward did not hold
    // the count. The shield itself shows before the reward is confirmed.
    step(300);
    EXPECT_EQ(battle()->getState(), kBattleStateBuyShield);
    EXPECT_TRUE(battle()->getPlane()->isShieldShown());
    press(kOneItemOk);
    EXPECT_TRUE(reaches(kBattleStateFight));
}

TEST_F(Panels, TheGiftBagChangesItsOfferOnlyBetweenPanels)
{
    pause();
    moveClock(GiftBusiness::LIMIT_TIME_GIFT_TOTAL_TIME);
    press(kGiftBag);
    EXPECT_TRUE(Utilities::getInstance()->isTipDialogShown());
    EXPECT_EQ(popUps(), Ids{});
    // After the limited offer has run out, the bag gives only a tip until the pause panel is
    // opened anew. Going through a shop does that.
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
    // Taken before the restart, which has to keep the purchase, unlike quitting, which puts the
    // stock back.
    const Stock bought = stock();
    press(kPlaneOk);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpRestartFight});
    press(kRestartYes);
    ASSERT_TRUE(reaches(kBattleStateFight));
    EXPECT_EQ(fight().planeId, 4);
    EXPECT_EQ(stock(), bought);
    pause();
    press(kGiftBag);
    EXPECT_EQ(popUps(), Ids{});
}

TEST_F(Panels, TheFirstLossInTheFourthStageBringsTheDiscount)
{
    // Stages count from 0, so 3 is the fourth.
    fight().stageIndex = 3;
    battle()->gotoReborn();
    EXPECT_EQ(popUps(), Ids{IUIConst::kPopUpDiscountGift});
    // On the revive panel a tap here leads to the hangar. Staying in the battle shows that the
    // discount offer took it.
    press(kNo);
    EXPECT_EQ(gameState(), kStateBattle);
}

using Result = Panels;

TEST_F(Result, TheFirstStageLeadsStraightToTheSecond)
{
    user().isLottery = true;
    win(0, 0);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpAccount});
    press(kOnlyResultButton);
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
    // Owning the plane skips the offer that otherwise comes first after this stage, so the result
    // panel opens directly.
    user().itemCounts[kItemPlane2] = 1;
    win(2, 2);
    // The guide blocks this button, so the result panel is still open afterwards.
    press(kContinue);
    ASSERT_EQ(popUps(), Ids{IUIConst::kPopUpAccount});
    press(kToHangar);
    EXPECT_EQ(gameState(), kStateHangar);
}

TEST_F(Result, TheLastStageLeadsToTheEnding)
{
    // With the limited offer already bought, nothing comes between the result panel and the
    // ending.
    user().isBuyLimitTimeGift = true;
    win(kLastStageIndex, kLastStageIndex);
    press(kContinue);
    EXPECT_EQ(gameState(), kStateEnding);
}

} // namespace
