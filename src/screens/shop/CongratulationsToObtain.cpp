/*
 * Shows the items of a finished purchase or gift and, once confirmed, tells the screens concerned.
 * With a plane among the items it sets the large plane picture in the open view and the remaining
 * items below it; otherwise it lists the items on a board. Amounts are multiplied for display in
 * both variants. The title runs on this popup's cycle and moves on to its shining animation by
 * callback. OK closes the popup and then posts the events listed for its type.
 */
#include "screens/shop/CongratulationsToObtain.h"

#include "anim/AnimationBatchSprite.h"
#include "engine/nodes/ParticleSystem.h"
#include "gamedata/profile/ItemIds.h"
#include "screens/shop/RewardLayout.h"
#include "screens/shop/RewardPictures.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/popups/UIEvent.h"
#include "ui/widgets/XButton.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 191;

// The plane's variant, from the middle of the view.
constexpr float kGlowScale = 2.25f;
constexpr float kBurstScale = 0.75f;
constexpr Point kTitleOffset{0, 170};
constexpr Point kPlaneOffset{0, 20};
constexpr float kRibbonDrop = 20;
constexpr Point kSingleExtraOffset{-40, -200};
constexpr Point kFirstExtraOffset{-130, -160};
// Two columns, filled row by row, each row 50 lower.
constexpr Point kExtraStep{160, -50};
constexpr int kExtraColumns = 2;
// The pictures are pushed together by these overlaps instead of standing edge to edge.
constexpr float kSignOverlap = 10;
constexpr float kAmountOverlap = 5;
constexpr Point kOkOffset{0, -300};

// The list's variant, on its board.
constexpr float kOkY = 42;

// The board and row spacing for one length of list. Longer lists start higher, and the longest
// also shrinks its rows to fit.
struct ListLayout {
    const char* board;
    float rowX;
    float firstRowAboveMiddle;
    float rowScale;
    float rowGap;
};

// By the number of items, from one.
constexpr ListLayout kListLayouts[] = {
    {"gameUI/getReward/iconBig/choujiang_image_diban1.png", 55, -48, 1, 15},
    {"gameUI/getReward/iconBig/choujiang_image_diban.png", 55, 10, 1, 15},
    {"gameUI/getReward/iconBig/choujiang_image_diban.png", 75, 45, 0.8f, 5},
};

// One event to post when the popup was opened with the given type. A type may have several entries
// and then reaches several receivers.
struct FollowUp {
    UIEvent::Type reward;
    const char* receiver;
    UIEvent::Type event;
};

// What OK posts, in this order.
using enum UIEvent::Type;
// The event sent can differ from the type that caused it: a limited-time gift goes to its own
// popup under the same type, then to GS_Main as the purchase of a plane. A type without an entry
// posts nothing.
constexpr FollowUp kFollowUps[] = {
    {EVENT_TYPE_LIMIT_TIME_GIFT_GAIN, "LimitTimeGiftPopUI", EVENT_TYPE_LIMIT_TIME_GIFT_GAIN},
    {EVENT_TYPE_LIMIT_TIME_GIFT_GAIN, "GS_Main", EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE},
    {EVENT_TYPE_LIMIT_COUNT_GIFT_GAIN, "LimitCountGiftPopUI", EVENT_TYPE_LIMIT_COUNT_GIFT_GAIN},
    {EVENT_TYPE_LIMIT_COUNT_GIFT_GAIN, "GS_Main", EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE},
    {EVENT_TYPE_DAILY_GIFT_FREE_GAIN, "DailyGiftPopUpUI", EVENT_TYPE_DAILY_GIFT_FREE_GAIN},
    {EVENT_TYPE_DAILY_GIFT_FREE_GAIN, "GS_Main", EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE},
    {EVENT_TYPE_PLANE3_GAIN, "TheThirdPlaneUnlock", EVENT_TYPE_PLANE3_GAIN},
    {EVENT_TYPE_PLANE3_GAIN, "GS_Main", EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE},
    {EVENT_TYPE_BUY_SHILED, "GS_Game", EVENT_TYPE_BUY_SHILED},
    {EVENT_TYPE_BUY_BOMB, "GS_Game", EVENT_TYPE_BUY_BOMB},
    {EVENT_TYPE_BUY_HP, "GS_Game", EVENT_TYPE_BUY_HP},
    {EVENT_TYPE_BUY_DISCOUNT_GIFT, "DiscountGiftPopUpUI", EVENT_TYPE_BUY_DISCOUNT_GIFT},
    // In a fight either pack may be the seller; only the open one observes its name.
    {EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE, "LimitTimeGiftPopUI", EVENT_TYPE_LIMIT_TIME_GIFT_GAIN},
    {EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE, "DiscountGiftPopUpUI", EVENT_TYPE_BUY_DISCOUNT_GIFT},
    {EVENT_TYPE_LOTTERY_GET_PLANE5, "GS_LotteryPerfectPass", EVENT_TYPE_LOTTERY_GET_PLANE5},
    {EVENT_TYPE_LOTTERY_GET_PLANE4, "GS_LotteryPerfectPass", EVENT_TYPE_LOTTERY_GET_PLANE4},
};

// Both ends count, so the plane ids must stay contiguous, with no other item's id between them.
bool isPlane(const ItemInstance& item)
{
    return item.itemId >= kItemPlane0 && item.itemId <= kItemPlane4;
}

const ListLayout& listLayout(std::size_t itemCount)
{
    // Two items take the second layout. An empty list takes the first, and five items take the
    // third, so the index stays inside the table.
    return kListLayouts[std::clamp<std::size_t>(itemCount, 1, std::size(kListLayouts)) - 1];
}

std::string amountText(const ItemInstance& item, int multiplier)
{
    // Widened before the multiplication: 2,000,000 times 2,000 is 4,000,000,000, which a 32-bit
    // int cannot hold.
    return std::to_string(static_cast<long long>(item.amount) * multiplier);
}

float rightEdge(const Node* node)
{
    return node->boundingBox().maxX();
}

} // namespace

bool CongratulationsToObtain::init(PopupUIDelegate* opener, int type, const Items& items, int multiplier)
{
    if (!initDimmed(opener, kDimOpacity))
        return false;
    m_type = type;
    // The first plane in the list decides the variant and is the one pictured.
    if (const auto plane = std::ranges::find_if(items, isPlane); plane != items.end())
        isHavePlane(items, plane->itemId, multiplier);
    else
        isNoPlane(items, multiplier);
    reward::playFanfare(this);
    return true;
}

void CongratulationsToObtain::isHavePlane(const Items& items, int planeItemId, int multiplier)
{
    const Point middle = Common::viewCenter();
    addGlow(this, middle, kGlowScale);
    layout::addParticles(this, "particle/ui-huodejiemian.plist", middle)->setScale(kBurstScale);
    m_title = reward::addTitle(this, middle + kTitleOffset, this);

    const XSprite* plane = layout::addSprite(this, planeImagePath(planeItemId), middle + kPlaneOffset);
    // The ribbon hangs from the lower edge of the plane's picture, so it follows pictures of
    // different heights: its own lower edge lies 20 below.
    XSprite* ribbon = layout::addPicture(this, "gameUI/getReward/huode_image_hongdai.png", kAnchorBottom,
                                         {middle.x, plane->boundingBox().y - kRibbonDrop});
    layout::addPicture(ribbon, planeNameImagePath(planeItemId), kAnchorCenter, ribbon->getCenter());

    // The caller's list is constant, so the planes are taken out of a copy. The big picture
    // already stands for them, and what is left may be empty.
    Items extras = items;
    std::erase_if(extras, isPlane);
    addExtras(extras, multiplier);
    addOkButton(this, middle + kOkOffset);
}

void CongratulationsToObtain::addExtras(const Items& items, int multiplier)
{
    for (int i = 0; i < std::ssize(items); ++i) {
        // For the third extra, i is 2, which gives column 0 and row 1: the step is (0, -50) and
        // the offset (-130, -210). A lone extra ignores the step and has a place of its own.
        const Point step(kExtraStep.x * (i % kExtraColumns), kExtraStep.y * (i / kExtraColumns));
        const Point offset = items.size() == 1 ? kSingleExtraOffset : kFirstExtraOffset + step;
        Node* extra = layout::add(this, Node::create(), Common::viewCenter() + offset);
        const XSprite* icon =
            layout::addPicture(extra, lotteryRewardImagePath(items[i].itemId), kAnchorCenter, {});
        // Each part starts from the measured edge of the one before. An icon 80 wide is centred on
        // zero and ends at 40, so the sign starts at 30; the number then starts 5 inside the
        // sign's right edge.
        const XSprite* sign = layout::addPicture(extra, "gameUI/lotteryNew/choujiang_word_chenghao.png",
                                                 kAnchorLeft, {rightEdge(icon) - kSignOverlap, 0});
        layout::addGlyphs(extra, amountText(items[i], multiplier), kAtlasLotteryValue, kAnchorLeft,
                          {rightEdge(sign) - kAmountOverlap, 0});
    }
}

void CongratulationsToObtain::isNoPlane(const Items& items, int multiplier)
{
    XSprite* board = addPanel(listLayout(items.size()).board);
    m_title = reward::dressBoard(board, this);
    addOkButton(board, {board->getWidth() / 2, kOkY});
    addRows(board, items, multiplier);
}

void CongratulationsToObtain::addRows(XSprite* board, const Items& items, int multiplier)
{
    const ListLayout& list = listLayout(items.size());
    // Truncated here and after each row, so that rows start at whole coordinates even with a scale
    // of 0.8.
    float y = std::trunc(board->getHeight() / 2 + list.firstRowAboveMiddle);
    // Stops after three rows, the longest list that has a layout.
    for (std::size_t i = 0; i < std::min(items.size(), std::size(kListLayouts)); ++i) {
        Node* row =
            reward::addItemRow(board, items[i].itemId, amountText(items[i], multiplier), {list.rowX, y});
        row->setScale(list.rowScale);
        // The content size does not include the scale, so it is applied by hand. In a list of
        // three, a row 60 high takes 48 and the gap 5, which puts the next row 53 lower.
        y = std::trunc(y - row->getContentSize().height * list.rowScale - list.rowGap);
    }
}

void CongratulationsToObtain::addOkButton(Node* parent, Point position)
{
    XButton* button = addButton(parent, XButton::createWithHighlight(kPlainButton), kAnchorCenter, position);
    // The button is anchored at its centre, so its caption sits at zero.
    layout::addSprite(button, "gameUI/getReward/huode_word_queding.png", {});
}

void CongratulationsToObtain::cycle(float)
{
    // The title is null until init has built one of the two variants.
    if (m_title)
        m_title->cycle();
}

void CongratulationsToObtain::animationDidFinish(AnimationBatchSprite* animation)
{
    animation->startAnimation(reward::kTitleShines);
}

void CongratulationsToObtain::actionPerformed(XActionEvent*)
{
    // Closing comes before the events, so receivers are told once the popup has been asked to go.
    // The type is read afterwards, which needs the object to outlive the call to close.
    close();
    for (const FollowUp& followUp : kFollowUps) {
        if (followUp.reward == m_type)
            UIEvent::dispatchEvent(followUp.receiver, followUp.event);
    }
}
