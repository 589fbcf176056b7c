/*
 * Walks through a fixed list of prizes, a row per draw, and books each row to the player. init()
 * picks the list by the packs bought; from then on m_drawCount is both the number of draws made
 * and the index of the next row. draw() serves single draws and batches alike, grants their rows
 * and leaves a fresh Outcome for the views.
 */
#include "screens/lottery/LotteryDraws.h"

#include "engine/io/Settings.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlayerLogUtil.h"
#include "screens/shop/Goods.h"

#include <algorithm>
#include <utility>

using namespace engine;

bool LotteryDraws::init(const std::vector<LotteryEntity>& table)
{
    const UserEntity& user = client::user();
    // With both packs bought, LimitCountBought wins.
    if (user.isBuyLimitCountGift)
        m_drawMode = Mode::LimitCountBought;
    else if (user.isBuyLimitTimeGift)
        m_drawMode = Mode::LimitTimeBought;
    m_draws = table;
    std::erase_if(m_draws,
                  [this](const LotteryEntity& row) { return row.mode != static_cast<int>(m_drawMode); });
    return !m_draws.empty();
}

bool LotteryDraws::holds(const LotteryEntity& row, int itemId)
{
    return std::ranges::count(row.items, itemId, &ItemInstance::itemId) > 0;
}

int LotteryDraws::guaranteeLeft() const
{
    // After 4 draws 11 are left; past the fifteenth it stays at 0.
    return std::max(kDrawsToCertainPrize - m_drawCount, 0);
}

void LotteryDraws::onceLottery()
{
    if (!draw(1))
        return;
    if (holds(m_outcome.rows.front(), kItemShard))
        m_outcome.isFirstShardTipDue = std::exchange(m_firstShardTip, false);
    if (m_freeDraws > 0)
        --m_freeDraws;
}

void LotteryDraws::fiveLottery()
{
    draw(kBatchSize);
}

bool LotteryDraws::draw(int count)
{
    // Cleared before the check, so that a refused draw leaves no rows from the one before.
    m_outcome = {};
    if (!canDraw(count))
        return false;
    // A view into m_draws, which must not change after init(). With five draws made, a batch
    // covers indexes 5 to 9 and is numbered from 6.
    m_outcome.rows = std::span(m_draws).subspan(m_drawCount, count);
    m_outcome.firstDrawNumber = m_drawCount + 1;

    const Settings::Batch oneWrite;
    for (const LotteryEntity& row : m_outcome.rows)
        grant(row);
    m_drawCount += count;
    PlayerLogUtil::getInstance()->submitLotteryTimes(m_drawCount);
    return true;
}

void LotteryDraws::grant(const LotteryEntity& row)
{
    client::userBusiness().saveUserItems(row.items);
    // A late payment may land in the next fight, and losing that must not take the prize back.
    client::fight().buyGift(row.items);
    for (const ItemInstance& item : row.items) {
        if (item.itemId == kItemPlane3 || item.itemId == kItemPlane4)
            grantPlane(item.itemId);
        else if (item.itemId == kItemShard)
            countShard();
    }
}

void LotteryDraws::grantPlane(int itemId)
{
    goods::grantPackPlane(itemId);
    m_outcome.wonPlane = itemId;
    // Under NoPack a kItemPlane3 is granted without setting the flag: only kItemPlane4 counts
    // there.
    if (itemId == (m_drawMode == Mode::LimitTimeBought ? kItemPlane3 : kItemPlane4))
        m_planeWon = true;
}

void LotteryDraws::countShard()
{
    // Testing for equality brings the plane once, with the fifth shard; a sixth would only be
    // counted.
    if (++m_shardCount != kShardsInPlane)
        return;
    m_outcome.completesShards = true;
    grantPlane(kItemPlane4);
}
