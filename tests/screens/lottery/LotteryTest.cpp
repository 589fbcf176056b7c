/*
 * Checks the prize lottery that follows a won stage, from the drawing rules up to the buttons on
 * its board. Two tests drive LotteryDraws directly and read its outcome. The others replace the
 * shared prize table, win the first stage through the battle screen and press buttons at fixed
 * points, judging by the stack of pop-ups and the saved item counts. The table must be in place
 * before the stage is won, and the payment mode must be set before a purchase is confirmed.
 */
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserBusiness.h"
#include "platform/PayPoint.h"
#include "screens/lottery/LotteryDraws.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/MenuFixture.h"
#include "support/Taps.h"
#include "ui/popups/PopupUIManager.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace taps;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum IUIConst::PopUpUIId;

namespace {

// In a view of 480 x 854.
constexpr Point kDrawOnce{140, 196}, kDrawFive{340, 196}, kLeave{414, 665};
constexpr Point kCloseResult{427, 639}, kTakePlane{240, 263};
constexpr Point kBuy{350, 367}, kCancel{110, 367};
constexpr Point kRefuse{143, 236}, kContinue{337, 236}, kStay{426, 642};
constexpr int kRevealFrames = 220;

constexpr ItemInstance kMagnet{kItemMagnet, 1}, kShard{kItemShard, 1};
constexpr ItemInstance kFourthPlane{kItemPlane3, 1}, kFifthPlane{kItemPlane4, 1};

// One draw for each prize.
std::vector<LotteryEntity> tableOf(const std::vector<ItemInstance>& prizes, int mode = 1)
{
    std::vector<LotteryEntity> table;
    for (const ItemInstance& prize : prizes)
        table.push_back({.mode = mode, .items = {prize}});
    return table;
}

class Lottery : public MenuFixture {
protected:
    // Swaps the contents of the shared table in place, through its const accessor, so that a
    // lottery opened afterwards draws from these rows.
    static void setTable(std::vector<LotteryEntity> table)
    {
        const_cast<std::vector<LotteryEntity>&>(HeronData::sharedData()->lottery()) = std::move(table);
    }

    void winFirstStage()
    {
        enter(kStateHangar);
        // A failure here returns from this helper but not from the test that called it.
        ASSERT_TRUE(loadFirstStage());
        // The flag is set by hand and the win check called directly, so no fight has to be played
        // out.
        fight().isCleared = true;
        battle()->checkFightWin();
        step(kSettleFrames);
    }

    // Leaves the board in front, with the three free draws taken.
    void openWithPaidPrizes(std::vector<ItemInstance> prizes)
    {
        // The free draws use up the first rows, so lives are put in front of the caller's prizes
        // and the first paid draw gets the first of those.
        prizes.insert(prizes.begin(), LotteryDraws::kFreeDraws, {kItemLife, 1});
        setTable(tableOf(prizes));
        winFirstStage();
        pressAll({kDrawOnce, kDrawOnce, kDrawOnce, kCloseResult});
    }

    void pressAll(std::initializer_list<Point> buttons)
    {
        for (const Point button : buttons)
            press(button);
    }
};

TEST_F(Lottery, TheShippedTableKeepsTheBoardsPromiseInEveryMode)
{
    const struct {
        bool countPack, timePack;
        int plane;
        bool endsLottery;
    } cases[] = {{false, false, kItemPlane3, false},
                 {true, false, kItemPlane4, true},
                 {false, true, kItemPlane3, true}};
    for (const auto& mode : cases) {
        user().isBuyLimitCountGift = mode.countPack;
        user().isBuyLimitTimeGift = mode.timePack;
        // The first and the third case win the same plane, so the count left by the earlier one
        // has to be cleared.
        user().itemCounts[mode.plane] = 0;
        LotteryDraws* draws = LotteryDraws::create(HeronData::sharedData()->lottery());
        // Stops one draw short of the guarantee: after 14 draws the plane is still missing, and
        // the 15th must bring it.
        while (draws->guaranteeLeft() > 1 && draws->canDraw(1))
            draws->onceLottery();
        EXPECT_EQ(user().count(mode.plane), 0);
        draws->onceLottery();
        EXPECT_EQ(draws->drawCount(), 15);
        EXPECT_EQ(user().count(mode.plane), 1);
        EXPECT_EQ(draws->isPlaneWon(), mode.endsLottery);
    }
}

TEST_F(Lottery, TheFifthShardAloneMakesThePlaneAndOnlyTheFirstIsExplained)
{
    LotteryDraws* draws = LotteryDraws::create(tableOf(std::vector(6, kShard)));
    for (int shards = 1; shards <= 6; ++shards) {
        draws->onceLottery();
        EXPECT_EQ(draws->outcome().isFirstShardTipDue, shards == 1);
        EXPECT_EQ(draws->outcome().wonPlane, shards == 5 ? kItemPlane4 : 0);
        // The count is compared with a truth value, so it must be 0 up to the fourth shard and
        // exactly 1 at both the fifth and the sixth.
        EXPECT_EQ(saved(kItemPlane4), shards >= 5);
        EXPECT_EQ(
            UserDefaultUtil::getInstance()->loadBoolData(IPersistenceConst::USER_IS_BUY_LIMIT_TIME_GIFT),
            shards >= 5);
    }
    // The six rows are used up, so neither call may add a shard.
    draws->onceLottery();
    draws->fiveLottery();
    EXPECT_EQ(saved(kItemShard), 6) << "drawn past the table's end";
}

TEST_F(Lottery, WithNoRowsForTheModeTheResultComesAtOnce)
{
    // The only row belongs to mode 2, which is not the player's mode here, so there is nothing to
    // draw and the lottery is skipped.
    setTable(tableOf({kMagnet}, 2));
    winFirstStage();
    EXPECT_THAT(popUps(), ElementsAre(kPopUpAccount));
}

TEST_F(Lottery, ItIsOfferedOnceAndBeginsWithThreeFreeSingleDraws)
{
    setTable(tableOf(std::vector(10, kShard)));
    winFirstStage();
    EXPECT_TRUE(UserDefaultUtil::getInstance()->loadBoolData(IPersistenceConst::USER_IS_LOTTERY));
    pressAll({kLeave, kDrawOnce});
    EXPECT_EQ(saved(kItemShard), 1) << "the guide lets only the free draw through";
    // These eight presses add two shards to the first, 1 + 2 = 3, and leave no purchase open,
    // although the button for five draws is among them twice.
    pressAll({kDrawFive, kCloseResult, kDrawFive, kLeave, kStay, kLeave, kContinue, kDrawOnce});
    EXPECT_EQ(saved(kItemShard), 3);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery));
    EXPECT_THAT(takeHostCalls(), testing::IsSupersetOf({StartsWith("event 9 3|"), StartsWith("event 9 1|")}));
    // The free draws are spent, so the fourth one asks for confirmation first.
    press(kDrawOnce);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery, kPopUpLotteryConfirm));
}

TEST_F(Lottery, NoDrawPastTheTablesEndIsSold)
{
    openWithPaidPrizes({kShard});
    setPayments(Payments::Accept);
    // One row is left, too few for five draws, so no confirmation opens; the single draw that
    // follows is still sold.
    press(kDrawFive);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery));
    pressAll({kDrawOnce, kBuy});
    EXPECT_EQ(saved(kItemShard), 1);
    pressAll({kDrawOnce, kLeave, kContinue});
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery));
}

TEST_F(Lottery, ABatchWithBothPlanesEndsAtTheRewardsOk)
{
    // The plane that is shown is the last, which by itself would not end this mode.
    openWithPaidPrizes({kFifthPlane, kMagnet, kMagnet, kMagnet, kFourthPlane});
    setPayments(Payments::Accept);
    // kLeave comes while the prizes are still being revealed and must have no effect.
    pressAll({kDrawFive, kBuy, kLeave});
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery));
    step(kRevealFrames);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery, kPopUpReward));
    press(kPlaneRewardOk);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpAccount));
}

TEST_F(Lottery, ItGoesOnAfterTheFourthPlaneAndEndsWithTheFifth)
{
    openWithPaidPrizes({kFourthPlane, kMagnet, kMagnet, kMagnet, kMagnet, kFifthPlane, kMagnet});
    setPayments(Payments::Accept);
    pressAll({kDrawFive, kBuy});
    step(kRevealFrames);
    // At the last press a magnet is still in the table, but the fifth plane has ended the lottery,
    // so no confirmation opens.
    pressAll({kPlaneRewardOk, kDrawOnce, kBuy, kDrawOnce});
    EXPECT_THAT(popUps(), ElementsAre(kPopUpLottery));
    press(kTakePlane);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpAccount));
}

TEST_F(Lottery, APaymentThatLandsUnderTheLeaveLayerIsShown)
{
    openWithPaidPrizes({kFifthPlane});
    setPayments(Payments::Hold);
    // The payment is still pending when its confirmation is cancelled and the leave layer opens.
    // Its prize must come to the front all the same, and as the fifth plane ends the lottery,
    // closing it leads to the result.
    pressAll({kDrawOnce, kBuy, kCancel, kLeave});
    ASSERT_TRUE(releasePayment());
    step(kSettleFrames);
    press(kCloseResult);
    EXPECT_THAT(popUps(), ElementsAre(kPopUpAccount));
}

TEST_F(Lottery, DrawsPaidForInTheNextFightComeOnceAndOutlastItsLoss)
{
    openWithPaidPrizes(std::vector(10, kMagnet));
    setPayments(Payments::Hold);
    // The second kBuy falls while the first purchase is still pending.
    pressAll({kDrawFive, kBuy, kBuy, kCancel, kLeave, kRefuse});
    GS_Game::loadStage(0);
    ASSERT_TRUE(stepUntil([] { return !isLoading(); }));
    ASSERT_THAT(popUps(), IsEmpty());
    const long long magnets = user().count(kItemMagnet);

    ASSERT_TRUE(releasePayment());
    step(kSettleFrames);
    // A second success for the same purchase: the count must rise by 5, not by 10.
    answerPayment(1, kPayLotteryFiveTimes);
    step(kSettleFrames);
    EXPECT_EQ(saved(kItemMagnet), magnets + 5);
    // Saves as after a lost fight, which must not take the count back to what it was before the
    // payment.
    HeronData::sharedData()->userBusiness()->saveUserData(false);
    EXPECT_EQ(saved(kItemMagnet), magnets + 5);
}

} // namespace
