#pragma once

#include "screens/lottery/LotteryShowcase.h"

class PointingHand;

// The lottery's main face: the prizes, the promise, the draw buttons and the way out. Until the first draw
// a hand points at the free one, and nothing else takes a touch.
class LotteryBoard : public LotteryShowcase {
public:
    static LotteryBoard* create(LotteryViewDelegate* delegate, const LotteryDraws& draws)
    {
        return engine::make<LotteryBoard>(delegate, draws);
    }
    bool init(LotteryViewDelegate* delegate, const LotteryDraws& draws);

    // After every draw.
    void refresh(const LotteryDraws& draws);

    void cycle(float dt) override;
    void handleEvent(XTouchEvent* event) override;

private:
    void addPrizes(const LotteryDraws& draws);
    void addPromise(const LotteryDraws& draws);
    void refreshFreeTime(const LotteryDraws& draws);
    void refreshLotteryProbability(const LotteryDraws& draws);
    void showTheGuide();
    bool isShowGuide() const { return m_guide; }

    XSprite* m_board = nullptr;
    DrawButtons m_drawButtons;
    int m_shownFreeDraws = -1;
    XLabel* m_chanceLabel = nullptr;
    // The dimmer and the hand.
    engine::Node* m_guide = nullptr;
    PointingHand* m_hand = nullptr;
};
