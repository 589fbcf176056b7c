#pragma once

#include "engine/scene/Layer.h"

struct LotteryEntity;

// One draw of a batch as a line of a list: its number, its items and what they are worth.
class LotteryFiveCell : public engine::Layer {
public:
    static constexpr engine::Size kSize{451, 78};

    static LotteryFiveCell* create(const LotteryEntity& row, int drawNumber)
    {
        return engine::make<LotteryFiveCell>(row, drawNumber);
    }
    bool init(const LotteryEntity& row, int drawNumber);

private:
    void addItems(const LotteryEntity& row);
};
