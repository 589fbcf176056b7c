#include "screens/shop/CongratulationsToObtain.h"

#include "anim/AnimationBatchSprite.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/ItemIds.h"
#include "screens/shop/RewardPictures.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/popups/UIEvent.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/XButton.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 191;
constexpr float kFanfareDelay = 0.2f;
enum TitleAnimation { kTitleArrives = 0, kTitleShines = 1 };

// The plane's variant, from the middle of the view.
constexpr float kGlowScale = 2.25f;
constexpr float kBurstScale = 0.75f;
constexpr Point kTitleOffset{0, 170};
constexpr Point kPlaneOffset{0, 20};
constexpr float kRibbonDrop = 20;
constexpr Point kSingleExtraOffset{-40, -200};
constexpr Point kFirstExtraOffset{-130, -160};
constexpr Point kExtraStep{160, -50};
constexpr int kExtraColumns = 2;
constexpr float kSignOverlap = 10;
constexpr float kAmountOverlap = 5;
constexpr Point kOkOffset{0, -300};

// The list's variant, on its board.
constexpr Point kClipMargin{12, 13};
constexpr float kOkY = 42;
constexpr float kHeadingBelowTop = 30;
constexpr float kTitleBelowTop = 40;
constexpr float kNameGap = 10;
constexpr float kSignGap = 5;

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

struct FollowUp {
    UIEvent::Type reward;
    const char* receiver;
    UIEvent::Type event;
};

// What OK posts, in this order.
using enum UIEvent::Type;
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

bool isPlane(const ItemInstance& item)
{
    return item.itemId >= kItemPlane0 && item.itemId <= kItemPlane4;
}

const ListLayout& listLayout(std::size_t itemCount)
{
    return kListLayouts[std::clamp<std::size_t>(itemCount, 1, std::size(kListLayouts)) - 1];
}

std::string amountText(const ItemInstance& item, int multiplier)
{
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
    if (const auto plane = std::ranges::find_if(items, isPlane); plane != items.end())
        isHavePlane(items, plane->itemId, multiplier);
    else
        isNoPlane(items, multiplier);

    NSound* sound = HeronData::sharedData()->sound();
    sound->preloadEffect(kSoundReward);
    runAction(
        act::sequence({act::delay(kFanfareDelay), act::call([sound] { sound->playEffect(kSoundReward); })}));
    return true;
}

void CongratulationsToObtain::isHavePlane(const Items& items, int planeItemId, int multiplier)
{
    const Point middle = Common::viewCenter();
    addGlow(this, middle, kGlowScale);
    layout::addParticles(this, "particle/ui-huodejiemian.plist", middle)->setScale(kBurstScale);
    addTitle(this, middle + kTitleOffset);

    const XSprite* plane = layout::addSprite(this, planeImagePath(planeItemId), middle + kPlaneOffset);
    XSprite* ribbon = addPicture(this, "gameUI/getReward/huode_image_hongdai.png", kAnchorBottom,
                                 {middle.x, plane->boundingBox().y - kRibbonDrop});
    addPicture(ribbon, planeNameImagePath(planeItemId), kAnchorCenter, ribbon->getCenter());

    Items extras = items;
    std::erase_if(extras, isPlane);
    addExtras(extras, multiplier);
    addOkButton(this, middle + kOkOffset);
}

void CongratulationsToObtain::addExtras(const Items& items, int multiplier)
{
    for (int i = 0; i < std::ssize(items); ++i) {
        const Point step(kExtraStep.x * (i % kExtraColumns), kExtraStep.y * (i / kExtraColumns));
        const Point offset = items.size() == 1 ? kSingleExtraOffset : kFirstExtraOffset + step;
        Node* extra = layout::add(this, Node::create(), Common::viewCenter() + offset);
        const XSprite* icon = addPicture(extra, lotteryRewardImagePath(items[i].itemId), kAnchorCenter, {});
        const XSprite* sign = addPicture(extra, "gameUI/lotteryNew/choujiang_word_chenghao.png", kAnchorLeft,
                                         {rightEdge(icon) - kSignOverlap, 0});
        addGlyphs(extra, amountText(items[i], multiplier), kAtlasLotteryValue, kAnchorLeft,
                  {rightEdge(sign) - kAmountOverlap, 0});
    }
}

void CongratulationsToObtain::isNoPlane(const Items& items, int multiplier)
{
    XSprite* board = addPanel(listLayout(items.size()).board);
    const auto [width, height] = board->getContentSize();

    const Size inside(width - 2 * kClipMargin.x, height - 2 * kClipMargin.y);
    ClipLayer* clip = layout::add(board, ClipLayer::createWithSize(inside), kClipMargin);
    for (const char* effect : {"particle/ui-huodejiemian2.plist", "particle/ui-huodejiemian3.plist"})
        layout::addParticles(clip, effect, {inside.width / 2, inside.height / 2});

    addOkButton(board, {width / 2, kOkY});
    layout::addSprite(board, "gameUI/lotteryNew/choujiang_word_gongxihuode.png",
                      {width / 2, height - kHeadingBelowTop});
    addTitle(board, {width / 2, height - kTitleBelowTop});
    addRows(board, items, multiplier);
}

void CongratulationsToObtain::addRows(XSprite* board, const Items& items, int multiplier)
{
    const ListLayout& list = listLayout(items.size());
    float y = std::trunc(board->getHeight() / 2 + list.firstRowAboveMiddle);
    for (std::size_t i = 0; i < std::min(items.size(), std::size(kListLayouts)); ++i) {
        Node* row = layout::add(board, Node::create(), {list.rowX, y});
        row->setScale(list.rowScale);
        const XSprite* card =
            addPicture(row, "gameUI/getReward/iconBig/choujiang_image_kapian.png", kAnchorBottomLeft, {});
        const Point middle = card->getCenter();
        addPicture(row, lotteryRewardImageBigPath(items[i].itemId), kAnchorCenter, middle);
        const XSprite* name = addPicture(row, lotteryRewardNameImagePath(items[i].itemId), kAnchorLeft,
                                         {card->getWidth() + kNameGap, middle.y});
        const XSprite* sign = addPicture(row, "gameUI/getReward/iconBig/choujiang_word_X.png", kAnchorLeft,
                                         {rightEdge(name) + kSignGap, middle.y});
        addGlyphs(row, amountText(items[i], multiplier), kAtlasRewardValue, kAnchorLeft,
                  {rightEdge(sign), middle.y});
        y = std::trunc(y - card->getHeight() * list.rowScale - list.rowGap);
    }
}

void CongratulationsToObtain::addTitle(Node* parent, Point position)
{
    m_title = AnimationBatchSprite::create("gameUI/getReward/iconBig/choujiang-donghua.am",
                                           {"gameUI/getReward/iconBig/choujiang_word1.png"});
    if (!m_title)
        return;
    layout::add(parent, m_title, position);
    m_title->setDelegate(this);
    m_title->startAnimation(kTitleArrives, false);
}

void CongratulationsToObtain::addOkButton(Node* parent, Point position)
{
    XButton* button = addButton(parent, XButton::createWithHighlight(kPlainButton), kAnchorCenter, position);
    layout::addSprite(button, "gameUI/getReward/huode_word_queding.png", {});
}

void CongratulationsToObtain::cycle(float)
{
    if (m_title)
        m_title->cycle();
}

void CongratulationsToObtain::animationDidFinish(AnimationBatchSprite* animation)
{
    animation->startAnimation(kTitleShines);
}

void CongratulationsToObtain::actionPerformed(XActionEvent*)
{
    close();
    for (const FollowUp& followUp : kFollowUps) {
        if (followUp.reward == m_type)
            UIEvent::dispatchEvent(followUp.receiver, followUp.event);
    }
}
