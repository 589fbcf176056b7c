/*
 * Tests the profile, gifts, fights and news banner together, on a simulated clock and with private
 * copies of the tables and saves. Many tests change the profile or the store, call restart() with
 * some seconds gone by, and check what was kept. The accessors fetch the shared HeronData anew on
 * each call, because restart() destroys that instance and builds another from the disk. A
 * reference taken from them must therefore not be used across a restart.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/GameParts.h"
#include "support/Scratch.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using News = MarqueeEntity::Type;
constexpr long long kDay = 24 * 3600;

// The client data on a set clock, with a saves folder and a copy of the baked tables of its own.
class Economy : public testing::Test, public GameParts {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path baked = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
        for (const char* folder : {"cfg", "data", "stage"})
            fs::copy(baked / folder, resources / folder, fs::copy_options::recursive);
        // Delays of 8 and 40 seconds, which sell 10 and 20 packs.
        resources.writeTable("cfg/limit-gift_data.xd", 2,
                             "00000009 00000008 0000000a  00000009 00000028 00000014");
        // The root and the clock have to be set before restart(), which loads the tables and
        // creates the profile from them.
        Files::setResourceRoot(resources.path());
        // Given in milliseconds, while the profile keeps seconds: its first date reads 1750000000.
        Clock::simulate(1'750'000'000'000);
        restart();
        ASSERT_EQ(data().unusableTable(), "");
    }

    // Whatever has not reached the disk is lost, as when the process is killed.
    void restart(long long secondsLater = 0)
    {
        // The old instance goes first, then the store is let go, and the clock moves while neither
        // is there, as if the game had been closed meanwhile.
        HeronData::destoryInstance();
        Settings::detach();
        pass(secondsLater);
        std::string problem;
        ASSERT_TRUE(Settings::open(saves.path(), problem)) << problem;
        HeronData::sharedData();
        Object::drainPool();
    }
    static void pass(long long seconds) { Clock::shiftWallClock(seconds * 1000); }
    static void clearStage(int stage)
    {
        fight().stageIndex = stage;
        // Comes after the stage is set and before the save, so that every clear starts from a
        // fresh fight.
        fight().initFightData();
        // The argument is true for a cleared stage; the test of a lost fight passes false.
        data().userBusiness()->saveUserData(true);
    }
    // Lives, bombs, shields, crystals.
    static std::vector<long long> holdings()
    {
        return {user().count(kItemLife), user().count(kItemBomb), user().count(kItemShield),
                user().count(kItemCrystal)};
    }
    // A set sorts its elements, so the expectations list the kinds in the order of the enumeration
    // and not of the queue.
    static std::set<News> kindsOfNews()
    {
        std::set<News> kinds;
        for (const MarqueeEntity& entry : news())
            kinds.insert(entry.type);
        return kinds;
    }

    static HeronData& data() { return *HeronData::sharedData(); }
    static GiftBusiness& gifts() { return *data().giftBusiness(); }
    static std::deque<MarqueeEntity>& news() { return data().marqueeBusiness()->queue(); }
    static UserDefaultUtil& store() { return *UserDefaultUtil::getInstance(); }

    ScratchFolder resources;
    ScratchFolder saves;
};

TEST_F(Economy, AFirstRunCreatesTheProfileAndASecondFindsIt)
{
    const long long id = user().userId;
    EXPECT_TRUE(user().isFirstEnterGame);
    EXPECT_TRUE(id >= 100001 && id <= 999999);
    EXPECT_THAT(Files::missing(), testing::IsEmpty());

    // The factor applies to the counts: 3 * 2,000,000,000 crystals make 6,000,000,000, more than
    // 32 bits can hold. The plane is owned once however often it is given.
    data().userBusiness()->saveUserItems({{kItemCrystal, 2'000'000'000}, {kItemPlane3, 1}}, 3);
    store().saveData("userIsOpenSound", false);
    restart(60);
    EXPECT_FALSE(user().isFirstEnterGame);
    EXPECT_EQ(user().userId, id);
    EXPECT_EQ(user().firstGameDatetime, 1'750'000'000);
    EXPECT_THAT(holdings(), ElementsAre(2, 1, 1, 6'000'000'000));
    EXPECT_THAT(data().userBusiness()->getOwnPlaneVector(), ElementsAre(0, 3));
    EXPECT_EQ(data().userBusiness()->getOwnBestPlaneId(), 3);
    // A minute away sells nothing by itself; the stock falls when the entries of the banner are
    // counted off.
    EXPECT_EQ(gifts().getLimitCountGiftRemainCount(), 47);
    EXPECT_EQ(Audio::musicVolume() + Audio::effectsVolume(), 0);
}

TEST_F(Economy, StoredValuesOutOfRangeAreClamped)
{
    // The highest stage index is 11 and plane levels run from 0 to 3, so 40 becomes 11, -1 becomes
    // 0 and 9 becomes 3.
    store().saveData("curActivateMaxStage", 40);
    store().saveData("userPlaneLevel0", -1);
    store().saveData("userPlaneLevel4", 9);
    // The largest possible start time must give an offer with no time left, and not an overflow.
    store().saveData("limitGiftStartTime", LLONG_MAX);
    restart();
    EXPECT_EQ(user().curActivateMaxStage, 11);
    EXPECT_THAT(user().planeLevels, ElementsAre(0, 0, 0, 0, 3));
    EXPECT_EQ(gifts().getLimitTimeGiftRemainTime(), 0);
}

TEST_F(Economy, AnUnusableTableIsNamedAndTheProfileLeftAsItWas)
{
    const std::string profile = saves.read("settings.txt");
    for (const char* table :
         {"cfg/client_init_data.xd", "cfg/item-cfg_attr.xd", "cfg/item_loot.xd", "cfg/gift_data.xd",
          "data/plane_data.xd", "data/wingman_data.xd", "data/lottery_data.xd", "data/intensify_data.xd"}) {
        const std::string good = resources.read(table);
        // The table is missing, cut in half, or replaced by extreme row counts and values, which
        // must not be taken at their word.
        const std::function<void()> damages[] = {
            [&] { std::filesystem::remove(resources / table); },
            [&] { resources.write(table, good.substr(0, good.size() / 2)); },
            [&] { resources.writeTable(table, INT_MAX, "7fffffff 7fffffff"); },
            [&] { resources.writeTable(table, 9, "7fffffff 7fffffff 7fffffff"); },
        };
        for (const auto& damage : damages) {
            damage();
            restart(kDay);
            // Tries to save while a table is unusable. Nothing of it may reach the disk, or a
            // profile built without its tables would replace the good one.
            data().userBusiness()->saveUserItems({{kItemBomb, 1}});
            EXPECT_EQ(data().unusableTable(), table);
            EXPECT_EQ(saves.read("settings.txt"), profile) << table;
        }
        // Put back before the next round, so that one table at a time is bad and the reported name
        // is certain.
        resources.write(table, good);
    }

    // Zero rows can be read without error, so this is caught by a check of the contents.
    resources.writeTable("data/plane_data.xd", 0, "");
    restart();
    EXPECT_EQ(data().unusableTable(), "data/plane_data.xd") << "whole, but without the five planes";
}

TEST_F(Economy, TheDailyGiftComesBackOnALaterDay)
{
    store().saveData("userTodayIsBuyDailyGift", true);
    restart(1);
    EXPECT_TRUE(user().todayIsBuyDailyGift);
    // With the clock a day back the purchase does not count for that day, but the stored flag is
    // left alone.
    restart(-kDay);
    EXPECT_FALSE(user().todayIsBuyDailyGift);
    EXPECT_TRUE(store().loadBoolData("userTodayIsBuyDailyGift"));
    // One day back and two forward makes one day after the purchase. The further restart shows
    // that the gift stays available.
    restart(2 * kDay);
    restart(1);
    EXPECT_FALSE(user().todayIsBuyDailyGift);
}

TEST_F(Economy, TheOfferRunsFromTheFirstStartAndOnceOverStaysOver)
{
    EXPECT_EQ(gifts().getLimitTimeGiftRemainTime(), 1171);
    restart(1000);
    EXPECT_EQ(gifts().getLimitTimeGiftRemainTime(), 171);
    // Seconds since the start: 1000 - 2000 = -1000 is before the offer and gives 0, but does not
    // end it, since 1170 still leaves 1. At 1171 it runs out, and going back to 671 does not
    // revive it.
    for (const auto& [shift, left] : {std::pair{-2000, 0}, {2170, 1}, {1, 0}, {-500, 0}}) {
        pass(shift);
        EXPECT_EQ(gifts().getLimitTimeGiftRemainTime(), left) << shift;
    }
}

TEST_F(Economy, TheSpareCountdownStandsStillInTheBackground)
{
    pass(100);
    gifts().setPauseTime(Clock::nowMs());
    pass(500);
    gifts().setResumeTime(Clock::nowMs());
    // Needed after the pause and resume times are set. Just the first 100 seconds count, which
    // leaves 1700; with the 500 in the background it would be 1200.
    gifts().calcWaitTime();
    EXPECT_EQ(gifts().getLimitCountGiftRemainTime(), 1700);
}

TEST_F(Economy, OnlyClearingTheHighestStageUnlocksTheNext)
{
    // Stage 0 unlocks 1 and stage 1 unlocks 2, while clearing stage 0 again changes nothing.
    for (int stage : {0, 1, 0})
        clearStage(stage);
    EXPECT_EQ(user().curActivateMaxStage, 2);
    EXPECT_GT(gifts().getLimitTimeGiftRemainTime(), 0);
    EXPECT_FALSE(gifts().isShowDiscountGiftInFightResult());

    // Clearing this stage ends the timed offer early and lets the discount gift take its place.
    clearStage(2);
    EXPECT_EQ(gifts().getLimitTimeGiftRemainTime(), 0);
    EXPECT_TRUE(gifts().isShowDiscountGiftInFightResult());

    // Set in memory alone; the saves in clearStage() carry it to the disk before the restart.
    user().itemCounts[kItemCrystal] = 30;
    // Stage 11 is the last, so clearing it must not unlock a twelfth index.
    for (int stage = 3; stage <= 11; ++stage)
        clearStage(stage);
    EXPECT_EQ(user().curActivateMaxStage, 11);
    restart();
    EXPECT_EQ(user().curActivateMaxStage, 11);
    EXPECT_EQ(user().count(kItemCrystal), 30);
}

TEST_F(Economy, ALostFightRefundsWhatWasUsedDropsItsCrystalsAndKeepsPurchases)
{
    // Has to come before the changes, as it notes the counts that a lost fight goes back to.
    fight().initFightData();
    user().itemCounts[kItemLife] = user().itemCounts[kItemBomb] = 0;
    user().itemCounts[kItemCrystal] = 30;
    fight().buyShield();
    const std::vector<ItemInstance> pack{{kItemCrystal, 500}, {kItemPlane4, 1}};
    data().userBusiness()->saveUserItems(pack);
    // The profile already has the pack. The fight must be told as well, or its reset would take
    // the pack for loot and drop it.
    fight().buyGift(pack);
    fight().resetData();
    data().userBusiness()->saveUserData(false);
    restart();
    // Lives and bombs return to 2 and 1, the shield bought makes 1 + 5 = 6, and of the crystals
    // the 30 collected are dropped and the 500 bought remain.
    EXPECT_THAT(holdings(), ElementsAre(2, 1, 6, 500));
    EXPECT_EQ(user().curActivateMaxStage, 0);
    EXPECT_TRUE(data().userBusiness()->isOwnPlaneByPlaneId(4));
}

TEST_F(Economy, TheHealthPackTopsUpAndNeverLowers)
{
    user().itemCounts[kItemLife] = 0;
    user().itemCounts[kItemShield] = 3;
    fight().buyHp();
    restart();
    // Lives rise from 0 to 2 and bombs from 1 to 2, while the 3 shields are left as they are.
    EXPECT_THAT(holdings(), ElementsAre(2, 2, 3, 0));
}

TEST_F(Economy, TheFirstDeathInTheFourthStageIsToldOnce)
{
    // Stage indexes start at 0, so 3 is the fourth stage. A yes is also recorded in the store,
    // which is why the same question gets a no after the restart.
    const auto dies = [](int stage, int deaths) {
        fight().stageIndex = stage;
        fight().deaths = deaths;
        return fight().isFirstDeadInStage4();
    };
    EXPECT_FALSE(dies(2, 1));
    EXPECT_FALSE(dies(3, 2));
    EXPECT_TRUE(dies(3, 1));
    restart();
    EXPECT_FALSE(dies(3, 1));
}

TEST_F(Economy, TheBannerSellsTheStockDownToItsThresholdAndNoFurther)
{
    ASSERT_EQ(news().size(), 6u);
    EXPECT_THAT(kindsOfNews(), ElementsAre(News::LimitCountGift, News::LimitTimeGift));
    EXPECT_THAT(news().back().text,
                testing::MatchesRegex(
                    "<c=f8c4c4>恭喜</c>星河狩猎者<c=46eae9>[0-9]{6}</c>获得<c=f6c334>炼狱魔龙礼包</c>"));
    EXPECT_EQ(news().back().delay, 40);
    EXPECT_NE(news()[1].text, news()[2].text);

    // The first run takes 10 and 20 from the 47 packs and leaves 17. The second finds the stock at
    // its threshold, and its entries take nothing more.
    for (int run = 0; run < 2; ++run) {
        for (const MarqueeEntity& entry : news())
            gifts().reduceLimitCountGiftCount(entry.stockCount);
        // Without this save the lowered stock would be lost in the restart.
        data().userBusiness()->saveUserDataGamePause();
        restart(2000);
        EXPECT_EQ(gifts().getLimitCountGiftRemainCount(), 17);
    }
    // More than the 1171 seconds of the timed offer have passed, so its news has given way to
    // another kind.
    EXPECT_THAT(kindsOfNews(), ElementsAre(News::LimitCountGift, News::Defense));
}

TEST_F(Economy, TheNewsFollowsWhatThePlayerHasBought)
{
    data().marqueeBusiness()->genOwnBuyLimitCountGift();
    EXPECT_EQ(news().size(), 6u) << "the stock is still falling";

    store().saveData("userIsBuyLimitCountGift", true);
    restart(1);
    EXPECT_THAT(kindsOfNews(), ElementsAre(News::LimitTimeGift, News::Defense));
    // This is the polite "you", which the player's own purchase is told with; news of other buyers
    // must not contain it.
    for (const MarqueeEntity& entry : news())
        EXPECT_THAT(entry.text, testing::Not(HasSubstr("您")));
    restart(2000);
    EXPECT_THAT(kindsOfNews(), ElementsAre(News::Defense, News::DiscountGift));

    user().isBuyLimitTimeGift = true;
    // The stock no longer falls, so the player's own purchase is now announced, and at the head of
    // the queue.
    data().marqueeBusiness()->genOwnBuyLimitCountGift();
    EXPECT_THAT(kindsOfNews(), ElementsAre(News::OwnPurchase, News::Defense));
    EXPECT_EQ(news().size(), 101u);
    EXPECT_THAT(news().front().text, HasSubstr("您</c>购买成功，获得了<c=f6c334>炼狱魔龙礼包"));
}

} // namespace
