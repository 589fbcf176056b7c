#pragma once

#include "engine/core/Object.h"
#include "gamedata/business/IMarqueeConst.h"
#include "gamedata/client/MarqueeEntity.h"

#include <deque>

// The queue of news for the notice banner, which takes its entries from the front. It is built once at
// start-up, from what the player has bought and which offers still run, and grows with their purchases.
class MarqueeBusiness : public engine::Object {
public:
    static MarqueeBusiness* create() { return engine::pooled<MarqueeBusiness>(); }

    std::deque<MarqueeEntity>& queue() { return m_queue; }
    void genMarqueeLinkedList();
    // The stock that is left when every entry now in the queue has been shown to a new player.
    int getLimitGiftStopReduceCount() const;
    long long genRandomUserId() const;
    void genOwnBuyLimitTimeGift();
    void genOwnBuyLimitCountGift();

    // Not used by the game.
    void genDiscountGiftMarqueeLinkedList();

private:
    using Type = MarqueeEntity::Type;

    void genDefenseMarqueeLinkedList();
    void genDefenseAndLimitTimeGiftMarqueeLinkedList() { appendMix(Type::LimitTimeGift); }
    void genDefenseAndDiscountGiftMarqueeLinkedList() { appendMix(Type::DiscountGift); }
    void genLimitGiftMarqueeLinkedList() { appendFileList(Type::LimitTimeGift); }
    void genLimitCountGiftAndDefenseMarqueeLinkedList() { appendFileList(Type::Defense); }
    void appendMixForOpenOffer();
    void appendMix(Type news);
    void appendFileList(Type filler);
    void append(Type type, int delay = 0, int stockCount = 0);
    void announceOwnPurchase(const char* pack);

    std::deque<MarqueeEntity> m_queue;
};
