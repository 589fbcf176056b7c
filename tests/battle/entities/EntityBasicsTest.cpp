/*
 * Checks how times become frame counts at the normal and the low rate, and when a keyed value
 * leaves the shared DataCache.
 */
#include "battle/entities/KeyedValue.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/storage/DataCache.h"

#include <gtest/gtest.h>

#include <optional>

TEST(Frames, ConvertsCountsAndSecondsAtBothRates)
{
    EXPECT_EQ(frames::fromCount(15), 15);
    // One short of 5 * 60, while nearestToSeconds gives the full 30 for half a second.
    EXPECT_EQ(frames::fromSeconds(5), 299);
    EXPECT_EQ(frames::fromSeconds(0.5), 29);
    EXPECT_EQ(frames::nearestToSeconds(0.5), 30);
    Common::setLowCpu(true);
    EXPECT_EQ(frames::fromCount(15), 7);
    EXPECT_EQ(frames::fromSeconds(5), 174);
    EXPECT_EQ(frames::fromSeconds(0.5), 17);
}

TEST(KeyedValue, LeavesTheStoreWithTheLastValueBoundToItsKey)
{
    std::optional<KeyedValue<int>> ofLastBattle(std::in_place, "enemy_enemyHp1");
    std::optional<KeyedValue<int>> living(std::in_place, "enemy_enemyHp1");
    living->set(40);
    // The older binding goes first and must not take the value with it, since living is bound to
    // the same key.
    ofLastBattle.reset();
    EXPECT_EQ(ztlib::DataCache::getInstance()->intValue("enemy_enemyHp1"), 40);

    living.reset();
    int value = 0;
    EXPECT_FALSE(ztlib::DataCache::getInstance()->getInt("enemy_enemyHp1", value));
}
