#pragma once

#include "screens/lottery/LotteryView.h"

class LotteryDraws;
class XLabel;

// A view that shows the great prizes on their cards, with badges for the draws that are left until the
// certain one and for the shards so far: the board, and the question whether to leave.
class LotteryShowcase : public LotteryView {
protected:
    struct Card {
        const char* picture;
        // The middle of the card in its picture, which may have an empty margin on one side.
        float middleX;
    };

    static constexpr Card kFourthPlaneCard{"choujiang_15.png", 85};
    static constexpr Card kFifthPlaneCard{"choujiang_29.png", 159};
    static constexpr Card kCrystalCard{"choujiang_image_mf-3000.png", 85};

    // Gives the card's top middle, from which its badge hangs.
    static engine::Point addCard(engine::Node* parent, const Card& card, engine::Point pictureTop);
    // The same, with the card's own top middle at the position.
    static engine::Point addCardAt(engine::Node* parent, const Card& card, engine::Point top);
    void addCertainBadge(engine::Node* parent, engine::Point cardTop);
    void addShardBadge(engine::Node* parent, engine::Point cardTop);
    void refreshGetAngle(const LotteryDraws& draws);
    void refreshChipNum(const LotteryDraws& draws);

private:
    XLabel* addBadge(engine::Node* parent, const char* name, engine::Point middle, float countX);

    XLabel* m_guaranteeLabel = nullptr;
    XLabel* m_shardLabel = nullptr;
};
