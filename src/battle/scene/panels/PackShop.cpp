/*
 * Builds and moves a shop panel for one kind of goods, described by a Goods record. init() lays
 * out either the plain picture or the card, quantity and price, then adds the buy and close
 * buttons. open() and close() each cancel the other's running actions first, so they may be called
 * in quick succession.
 */
#include "battle/scene/panels/PackShop.h"

#include "battle/scene/panels/PanelLook.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"

using namespace engine;
using namespace panelLook;

namespace {

constexpr float kBoardHeight = 50;
constexpr float kPlainPictureHeight = 60;
constexpr float kBuyButtonHeight = -58;
constexpr float kQuantityGap = 10;
constexpr float kFadeSeconds = 0.1f;

} // namespace

const PackShop::Goods PackShop::kBombs{
    .state = kBattleStateBuyBomb,
    .openingSound = kSoundBuyBombPanel,
    .title = "gameUI/gameUI/jiemian-zhadan.png",
    .icon = "gameUI/getReward/iconBig/choujiang_image_bisha.png",
    .cardDrop = 40,
    .plainPicture = "gameUI/gameUI/jiemian-zhadan2.png",
};

const PackShop::Goods PackShop::kShields{
    .state = kBattleStateBuyShield,
    .openingSound = kSoundBuyShieldPanel,
    .title = "gameUI/gameUI/jiemian-liangzidun.png",
    .icon = "gameUI/getReward/iconBig/choujiang_image_liangzidun.png",
    .cardDrop = 30,
    .plainPicture = "gameUI/gameUI/jiemian-liangzidun2.png",
};

bool PackShop::init(const Goods& goods, bool plain, Handler buy, Handler leave)
{
    // Copied before the layout starts, since addGoodsRow() reads the copy.
    m_goods = goods;
    initBoard(kBoardHeight, goods.title);
    XButton* buyButton = yellowButton("gameUI/gameUI/jiemian-zi3.png");
    if (plain) {
        layout::addSprite(m_board, goods.plainPicture, onBoard(centered(kPlainPictureHeight)));
    } else {
        addGoodsRow();
        addPrice(buyButton);
    }
    addButton(m_board, buyButton, onBoard(centered(kBuyButtonHeight)), std::move(buy));
    addCloseButton(std::move(leave));
    return true;
}

void PackShop::addGoodsRow()
{
    XSprite* card = layout::sprite("gameUI/getReward/iconBig/choujiang_image_kapian.png");
    XSprite* quantity = layout::sprite("gameUI/gameUI/jiemian-cheng5.png");
    layout::addSprite(card, m_goods.icon, card->getCenter());

    // Puts the card's lower edge cardDrop points below the board's middle: a card 120 high with a
    // drop of 40 is centred 20 above it and ends 40 below.
    const Point middle = m_board->getCenter() + Point(0, card->getHeight() / 2 - m_goods.cardDrop);
    // Each piece shifts by half of the other's width plus the gap, which centres the row as a
    // whole. With a card 100 wide and a quantity 60 wide, the card moves 35 left and the quantity
    // 55 right, so the row spans -85 to 85.
    layout::add(m_board, card, middle - Point((kQuantityGap + quantity->getWidth()) / 2, 0));
    layout::add(m_board, quantity, middle + Point((kQuantityGap + card->getWidth()) / 2, 0));
}

void PackShop::open()
{
    stopMoving();
    setVisible(true);
    m_backdrop->setOpacity(0);
    m_backdrop->runAction(act::fadeTo(kFadeSeconds, kBackdropOpacity));
    unfold(m_board);
    // Touches are accepted only when the board has its full height.
    runAction(act::sequence({act::delay(kUnfoldSeconds), act::call([this] { setButtonsOn(true); })}));
    setBlinking(true);
}

void PackShop::close()
{
    // Besides the movement this drops open()'s pending call, which would otherwise switch the
    // buttons on in a closing shop.
    stopMoving();
    runAction(act::sequence({act::delay(kFadeSeconds), act::hide()}));
    m_backdrop->runAction(act::fadeTo(kFadeSeconds, 0));
    m_board->runAction(act::scaleTo(kFadeSeconds, 1, kFoldedScale));
    setButtonsOn(false);
    setBlinking(false);
}

void PackShop::stopMoving()
{
    stopAllActions();
    m_backdrop->stopAllActions();
    m_board->stopAllActions();
}
