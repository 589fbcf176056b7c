#pragma once

#include "screens/lottery/LotteryView.h"

class LotteryDraws;

// Shows the last batch of draws, whose rows slide in one after another. Its buttons wait for the last of
// them.
class LotteryFiveResult : public LotteryView {
public:
    static constexpr float kRevealSeconds = 3.6f;

    static LotteryFiveResult* create(LotteryViewDelegate* delegate, const LotteryDraws& draws)
    {
        return engine::make<LotteryFiveResult>(delegate, draws);
    }
    bool init(LotteryViewDelegate* delegate, const LotteryDraws& draws);

private:
    void addRows(const LotteryDraws& draws);
    void enableButtons(bool enabled);
    void fiveLotteryAmCallBack() { enableButtons(true); }
    static void fiveLotteryGetChipCallBack();

    std::vector<XButton*> m_waitingButtons;
};
