#pragma once

#include "anim/AnimationDelegate.h"
#include "screens/lottery/LotteryView.h"

class LotteryDraws;
struct LotteryEntity;

// Shows what the last single draw brought and what it is worth, above the buttons for the next.
class LotteryOnceResult : public LotteryView, public AnimationBatchSpriteDelegate {
public:
    static LotteryOnceResult* create(LotteryViewDelegate* delegate, const LotteryDraws& draws)
    {
        return engine::make<LotteryOnceResult>(delegate, draws);
    }
    bool init(LotteryViewDelegate* delegate, const LotteryDraws& draws);

    void cycle(float dt) override;
    void animationDidFinish(AnimationBatchSprite* title) override;

private:
    void addPlane(int itemId);
    void addItems(const LotteryEntity& row);
    void addValue(float value, float y);
    void addGuarantee(const LotteryDraws& draws);
    void cheerShard(int shardCount);
    void addButtons(const LotteryDraws& draws);

    XSprite* m_panel = nullptr;
    AnimationBatchSprite* m_title = nullptr;
};
