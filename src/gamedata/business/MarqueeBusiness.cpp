/*
 * Builds the banner's news as a queue of ready-made lines, chosen by which packs are bought, sold
 * out or expired. While the count-limited pack is on sale, the rows of a table supply its purchase
 * news, with filler lines between them. Otherwise a hundred lines hold the defence notice, alone
 * or mixed at random with news of another pack. The table's entries also carry the amounts they
 * take from the stock, and HeronData passes what is left after them to GiftBusiness as the stop
 * threshold.
 */
#include "gamedata/business/MarqueeBusiness.h"

#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "services/io/TableFile.h"
#include "services/util/FreeFunctions.h"
#include "services/util/StringUtil.h"

#include <algorithm>

namespace {

constexpr const char* kTableFile = "cfg/limit-gift_data.xd";
constexpr int kListLength = 100;
// Of every ten entries of a mix, about so many are news of a pack.
constexpr int kNewsInTen = 4;
// Hours of news: a table that asks for more is damaged.
constexpr std::size_t kLongestQueue = 5000;

constexpr const char* kLimitCountPack = "炼狱魔龙礼包";
constexpr const char* kLimitTimePack = "上古战神礼包";
constexpr const char* kDiscountPack = "全民巨惠礼包";
constexpr const char* kDefenseNotice = "<c=f8c4c4>下一轮攻防战即将开启，敬请期待</c>";

std::string purchaseNews(long long buyer, const char* pack)
{
    return StringUtil::format("<c=f8c4c4>恭喜</c>星河狩猎者<c=46eae9>%lld</c>获得<c=f6c334>%s</c>", buyer,
                              pack);
}

} // namespace

void MarqueeBusiness::genMarqueeLinkedList()
{
    // When HeronData calls this during its build, the stop threshold is still 0, so the second
    // test holds only for a stock of 0 or less.
    if (client::user().isBuyLimitCountGift || client::gifts().isLimitCountGiftStopReduce()) {
        if (client::user().isBuyLimitTimeGift)
            genDefenseMarqueeLinkedList();
        else
            appendMixForOpenOffer();
    } else if (!client::user().isBuyLimitTimeGift && client::gifts().getLimitTimeGiftRemainTime() > 0) {
        genLimitGiftMarqueeLinkedList();
    } else {
        // The time-limited pack is bought or expired here, so the defence notice fills the gaps
        // between the table's lines.
        genLimitCountGiftAndDefenseMarqueeLinkedList();
    }
}

int MarqueeBusiness::getLimitGiftStopReduceCount() const
{
    // The count starts from a new profile's stock, not the current one: entries of 5 and 7 give 47
    // - 12 = 35. Call this before the banner takes entries, or their amounts are missed.
    int stock = IMarqueeConst::LIMIT_COUNT_GIFT_DEFAULT_COUNT;
    for (const MarqueeEntity& entry : m_queue)
        stock -= entry.stockCount;
    return stock;
}

long long MarqueeBusiness::genRandomUserId() const
{
    return randomSection(UserEntity::kLowestUserId, UserEntity::kHighestUserId,
                         static_cast<int>(m_queue.size()));
}

void MarqueeBusiness::genOwnBuyLimitTimeGift()
{
    announceOwnPurchase(kLimitTimePack);
}

void MarqueeBusiness::genOwnBuyLimitCountGift()
{
    if (!client::gifts().isLimitCountGiftStopReduce())
        return;
    if (!client::user().isBuyLimitTimeGift) {
        appendMixForOpenOffer();
        return;
    }
    // The old lines have to go first, because the defence notices are appended and would otherwise
    // wait behind them.
    m_queue.clear();
    genDefenseMarqueeLinkedList();
    announceOwnPurchase(kLimitCountPack);
}

void MarqueeBusiness::genDiscountGiftMarqueeLinkedList()
{
    for (int i = 0; i < kListLength; ++i)
        append(Type::DiscountGift);
}

void MarqueeBusiness::genDefenseMarqueeLinkedList()
{
    for (int i = 0; i < kListLength; ++i)
        append(Type::Defense);
}

void MarqueeBusiness::appendMixForOpenOffer()
{
    if (client::gifts().getLimitTimeGiftRemainTime() > 0)
        genDefenseAndLimitTimeGiftMarqueeLinkedList();
    else
        genDefenseAndDiscountGiftMarqueeLinkedList();
}

void MarqueeBusiness::appendMix(Type news)
{
    for (int i = 0; i < kListLength; ++i)
        append(randomSection(1, 10, static_cast<int>(m_queue.size())) > kNewsInTen ? Type::Defense : news);
}

void MarqueeBusiness::appendFileList(Type filler)
{
    readTableFile(kTableFile, [&](BinaryReadUtil* reader, int version) {
        MarqueeEntity row;
        row.load(reader, version);
        // The row's own line takes the last slot of its delay: 40 seconds make five slots of 8, so
        // 4 fillers go before it. A delay under 16 gives none.
        const int fillers = row.delay / IMarqueeConst::MARQUEE_PLAY_TIME - 1;
        for (int i = 0; i < fillers && m_queue.size() < kLongestQueue; ++i)
            append(filler);
        // The limit is tested again because the fillers may just have reached it. The clamp keeps
        // a row from raising the stock or taking more than 47 from it.
        if (m_queue.size() < kLongestQueue)
            append(Type::LimitCountGift, row.delay,
                   std::clamp(row.stockCount, 0, IMarqueeConst::LIMIT_COUNT_GIFT_DEFAULT_COUNT));
    });
}

void MarqueeBusiness::append(Type type, int delay, int stockCount)
{
    std::string text = kDefenseNotice;
    if (type == Type::LimitCountGift)
        text = purchaseNews(genRandomUserId(), kLimitCountPack);
    else if (type == Type::LimitTimeGift)
        text = purchaseNews(genRandomUserId(), kLimitTimePack);
    else if (type == Type::DiscountGift)
        text = purchaseNews(genRandomUserId(), kDiscountPack);
    // The values follow the order of MarqueeEntity's fields, so the two have to change together.
    m_queue.push_back({type, delay, std::move(text), stockCount});
}

void MarqueeBusiness::announceOwnPurchase(const char* pack)
{
    // The line goes to the front to be taken next. Its stockCount stays 0, so it does not lower
    // the stock.
    m_queue.push_front({.type = Type::OwnPurchase,
                        .text = StringUtil::format(
                            "<c=f8c4c4>恭喜</c><c=46eae9>您</c>购买成功，获得了<c=f6c334>%s</c>", pack)});
}
