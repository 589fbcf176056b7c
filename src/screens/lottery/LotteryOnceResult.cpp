/*
 * Builds the panel for one finished draw: title, prize, worth, guarantee and buttons. A won plane
 * gets a large picture and its name, anything else becomes a column of item rows. The first row of
 * the outcome supplies the items and the worth, so it must exist. The base view steps the
 * registered animations and sends presses on, while the title is stepped here and reports back
 * when an animation of its own ends.
 */
#include "screens/lottery/LotteryOnceResult.h"

#include "anim/AnimationBatchSprite.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "screens/lottery/LotteryDraws.h"
#include "screens/shop/RewardLayout.h"
#include "screens/shop/RewardPictures.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/XButton.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 180;
constexpr Point kPanelOffset{0, 20};

// On the panel.
constexpr Point kPlaneAboveMiddle{0, 42};
constexpr float kPlaneScale = 0.78f;
constexpr float kPlaneNameY = 134;
constexpr float kRowX = 55;
// By the number of items, from one.
constexpr float kFirstRowAboveMiddle[] = {-40, 20, 60, 0};
constexpr float kRowGap = 15;
constexpr float kValueY = 90;
constexpr float kPlaneValueY = 80;
constexpr float kGuaranteeY = 65;
constexpr float kCheerBelowTop = 112;
constexpr Point kCloseFromTopRight{-18, -18};
// From the button's middle, 30 to the left and 40 to the right. As that middle lies 18 inside the
// panel, presses count up to 22 beyond its right edge.
constexpr Rect kCloseTouchRect{-30, -40, 70, 80};
constexpr float kOkY = 26;

} // namespace

bool LotteryOnceResult::init(LotteryViewDelegate* delegate, const LotteryDraws& draws)
{
    if (!initView(delegate, kDimOpacity))
        return false;
    m_panel = layout::addSprite(this, "gameUI/getReward/iconBig/choujiang_image_diban.png",
                                Common::viewCenter() + kPanelOffset);
    m_title = reward::dressBoard(m_panel, this);
    reward::playFanfare(this);

    const LotteryEntity& row = draws.outcome().rows.front();
    const int plane = draws.outcome().wonPlane;
    if (plane != 0)
        addPlane(plane);
    else
        addItems(row);
    addValue(row.shownValue, plane != 0 ? kPlaneValueY : kValueY);
    addGuarantee(draws);
    if (LotteryDraws::holds(row, kItemShard))
        cheerShard(draws.shardCount());
    addButtons(draws);
    return true;
}

void LotteryOnceResult::addPlane(int itemId)
{
    const Point middle = m_panel->getCenter();
    layout::addSprite(m_panel, planeImagePath(itemId), middle + kPlaneAboveMiddle)->setScale(kPlaneScale);
    layout::addSprite(m_panel, planeNameImagePath(itemId), {middle.x, kPlaneNameY});
}

void LotteryOnceResult::addItems(const LotteryEntity& row)
{
    // The offsets are indexed by the count less one, so two items start 20 above the middle. An
    // empty row takes the first offset and the loop adds nothing; more than four items take the
    // last offset and start at the middle.
    const std::size_t count = std::clamp<std::size_t>(row.items.size(), 1, std::size(kFirstRowAboveMiddle));
    float y = m_panel->getCenter().y + kFirstRowAboveMiddle[count - 1];
    for (const ItemInstance& item : row.items) {
        const Node* line = reward::addItemRow(m_panel, item.itemId, std::to_string(item.amount), {kRowX, y},
                                              item.itemId != kItemShard);
        // The step follows the height of the line just added: one that is 60 high puts the next 75
        // lower.
        y -= line->getContentSize().height + kRowGap;
    }
}

void LotteryOnceResult::addValue(float value, float y)
{
    // The strip of glyphs has its point in the place of "g".
    std::string digits = StringUtil::format("%.1f", value);
    std::ranges::replace(digits, '.', 'g');

    Node* line = Node::create();
    const XSprite* word =
        layout::addPicture(line, picture("choujiang_word_jiazhi.png"), kAnchorBottomLeft, {});
    const XSprite* number = layout::addGlyphs(line, digits, kAtlasLotteryValue, kAnchorLeft,
                                              {word->getWidth(), word->getHeight() / 2});
    // The word starts at zero, so the number's right edge is the width of the whole line. On a
    // panel 500 wide, an edge at 200 puts the line at 150 and leaves 150 on both sides.
    layout::add(m_panel, line, {(m_panel->getWidth() - number->boundingBox().maxX()) / 2, y});
}

void LotteryOnceResult::addGuarantee(const LotteryDraws& draws)
{
    if (draws.guaranteeLeft() == 0)
        return;
    // LotteryLeaveLayer picks the card for its certain badge by the same mode, so the two choices
    // must change together.
    const char* prize = draws.mode() == LotteryDraws::Mode::LimitCountBought ? "上古战神" : "炼狱魔龙";
    const std::string text =
        StringUtil::format("还剩<c=54ff5c>%d</c>抽, 必得<c=f7e903>%s</c>", draws.guaranteeLeft(), prize);
    layout::add(m_panel, XStyledLabel::create(text, kFontSize, kAlignCenter),
                {m_panel->getCenter().x, kGuaranteeY});
}

// The first shard and the last have sounds of their own.
void LotteryOnceResult::cheerShard(int shardCount)
{
    // A complete set returns before the animation; the first shard gets the animation but not the
    // sound below.
    if (shardCount == LotteryDraws::kShardsInPlane)
        return;
    addAnimation(m_panel, "haoyunlaixi.am", "haoyunlaixi.png",
                 {m_panel->getCenter().x, m_panel->getHeight() - kCheerBelowTop}, false);
    if (shardCount != 1)
        client::sound().playEffect(kSoundLotteryShard);
}

void LotteryOnceResult::addButtons(const LotteryDraws& draws)
{
    XButton* close = addButton(
        m_panel, XButton::createWithHighlight("gameUI/gameUI/button-close.png"), kAnchorCenter,
        Point(m_panel->getWidth(), m_panel->getHeight()) + kCloseFromTopRight, LotteryCommand::CloseResult);
    // A button shifts its touch rectangle by its anchor point.
    close->setTouchRect(kCloseTouchRect.movedBy({kCloseTouchRect.width / 2, kCloseTouchRect.height / 2}));

    // Without a won plane the next draw is offered, free or paid. With one, the button that takes
    // it stands there instead.
    if (!draws.isPlaneWon()) {
        addDrawButtonsOnBase(draws.freeDraws());
        return;
    }
    XButton* ok = addButton(m_panel, XButton::createWithHighlight(picture("choujiang_batton_queding.png")),
                            kAnchorCenter, {m_panel->getCenter().x, kOkY}, LotteryCommand::TakePlane);
    layout::addSprite(ok, picture("choujiang_word_queding.png"), {});
}

void LotteryOnceResult::cycle(float dt)
{
    // The title came from reward::dressBoard and is not in the base view's list, so it needs a
    // step of its own.
    LotteryView::cycle(dt);
    if (m_title)
        m_title->cycle();
}

void LotteryOnceResult::animationDidFinish(AnimationBatchSprite* title)
{
    // Whichever animation of the title has ended, the shining one follows.
    title->startAnimation(reward::kTitleShines);
}
