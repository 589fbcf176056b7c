#pragma once

#include "screens/lottery/LotteryShowcase.h"

// Asks whether the player really wants to leave the lottery, and shows once more what would be missed.
class LotteryLeaveLayer : public LotteryShowcase {
public:
    static LotteryLeaveLayer* create(LotteryViewDelegate* delegate, const LotteryDraws& draws)
    {
        return engine::make<LotteryLeaveLayer>(delegate, draws);
    }
    bool init(LotteryViewDelegate* delegate, const LotteryDraws& draws);

private:
    void addPrizes(engine::Node* frame, const LotteryDraws& draws);
    void addAnswers(engine::Node* frame, const LotteryDraws& draws);
};
