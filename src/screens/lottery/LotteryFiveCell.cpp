/*
 * Draws one row of a batch: a frame, the draw's number, the items from left to right, and a value
 * at the right. init() places the fixed parts and addItems() the varying ones, all measured from
 * the cell's own bottom left corner. A row with a plane or a shard gets a different frame.
 */
#include "screens/lottery/LotteryFiveCell.h"

#include "gamedata/profile/ItemIds.h"
#include "screens/lottery/LotteryDraws.h"
#include "screens/shop/RewardPictures.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"

using namespace engine;

namespace {

constexpr float kMiddleY = LotteryFiveCell::kSize.height / 2;

constexpr Point kNumberWord{62, kMiddleY};
constexpr Point kNumber{62, 49};
constexpr int kNumberFontSize = 25;
constexpr float kFirstIconX = 146;
constexpr float kAmountFromIcon = 29;
constexpr float kItemGap = 34;
constexpr int kAmountFontSize = 27;
constexpr Point kValueWord{380, 54};
constexpr Point kValue{380, 29};
constexpr int kValueFontSize = 25;
constexpr Color kValueColor{255, 224, 128};

bool isGreatPrize(const LotteryEntity& row)
{
    // One such item is enough, whatever else the row holds.
    return LotteryDraws::holds(row, kItemPlane3) || LotteryDraws::holds(row, kItemPlane4) ||
           LotteryDraws::holds(row, kItemShard);
}

} // namespace

bool LotteryFiveCell::init(const LotteryEntity& row, int drawNumber)
{
    if (!Layer::init())
        return false;
    setContentSize(kSize);
    layout::addPicture(this,
                       isGreatPrize(row) ? "gameUI/lotteryNew/choujiang_image_wulianchoukuang1.png"
                                         : "gameUI/lotteryNew/choujiang_image_wulianchoukuang.png",
                       kAnchorBottomLeft, {});
    layout::addSprite(this, "gameUI/lotteryNew/choujiang_word_huode.png", kNumberWord);
    // At least two characters wide: draw 7 becomes a space and a 7.
    layout::add(this, XLabel::create(StringUtil::format("%2d", drawNumber), kNumberFontSize, kAlignCenter),
                kNumber);
    addItems(row);
    layout::addSprite(this, "gameUI/lotteryNew/choujiang_word_jiazhi1.png", kValueWord);
    layout::add(this,
                XLabel::create(StringUtil::format("%.1f", row.shownValue), kValueFontSize, kAlignCenter,
                               kStrokeNone, kValueColor),
                kValue);
    return true;
}

void LotteryFiveCell::addItems(const LotteryEntity& row)
{
    // Runs along the row. The first icon is at 146 and its amount at 175; if that is 40 wide, the
    // next icon comes at 146 + 29 + 40 + 34 = 249. Nothing wraps or stops before the value at 380,
    // so the row's items have to fit.
    float x = kFirstIconX;
    for (const ItemInstance& item : row.items) {
        layout::addPicture(this, lotteryRewardImagePath(item.itemId), kAnchorCenter, {x, kMiddleY});
        XLabel* amount = XLabel::create(StringUtil::format("X%d", item.amount), kAmountFontSize,
                                        kAlignLeft | kAlignVCenter);
        layout::add(this, amount, {x + kAmountFromIcon, kMiddleY});
        x += kAmountFromIcon + amount->getWidth() + kItemGap;
    }
}
