#pragma once

#include "battle/scene/BattleState.h"
#include "battle/scene/panels/SalePanel.h"
#include "services/sound/SoundIds.h"

// The shop for bombs or the one for shields. It unfolds when it opens and takes touches only then. The
// plain form shows one picture for the goods, and no price.
class PackShop : public SalePanel {
public:
    struct Goods {
        kBattleState state;
        kSound openingSound;
        const char* title;
        const char* icon;
        // How far the card reaches below the middle of the board, in design points.
        float cardDrop;
        const char* plainPicture;
    };
    static const Goods kBombs;
    static const Goods kShields;

    static PackShop* create(const Goods& goods, bool plain, Handler buy, Handler leave)
    {
        return engine::make<PackShop>(goods, plain, buy, leave);
    }
    bool init(const Goods& goods, bool plain, Handler buy, Handler leave);

    const Goods& goods() const { return m_goods; }
    void open();
    void close();

private:
    void addGoodsRow();
    void stopMoving();

    Goods m_goods{};
};
