/*
 * Lays out the three daily cards, marks them by the user's buyDailyGiftDay and hands over today's
 * gift in two steps. A press on the button opens a reward with the gift's items but changes no
 * user data. The reward's OK comes back as a UIEvent, and eventCallback then closes the pop-up,
 * may lead on to the next offer and grants the gift. The animated marks are collected in m_marks
 * while the cards are marked, and cycle steps them from there.
 */
#include "screens/shop/DailyGiftPopUpUI.h"

#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/shop/Goods.h"
#include "screens/shop/ShopRoutes.h"
#include "ui/Layout.h"
#include "ui/popups/UIEvent.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 180;
constexpr int kCardZ = 2;
constexpr int kMarkLoop = 0;
// Days count from zero, so with three gifts the last day is 2.
constexpr int kLastDay = goods::kDailyGiftCount - 1;
constexpr Color kTakenTint{166, 166, 166};

constexpr float kHeadingAboveTop = 55;
constexpr float kCardsBelowHeading = 12;
constexpr float kLeftMargin = 45;
constexpr float kRightMargin = 40;
constexpr float kButtonTop = 70;
constexpr Point kButtonWordPosition{0, -28};
// From a card's middle, and from the middle of its top edge.
constexpr Point kFrameOffset{0, 3};
constexpr Point kTodayOffset{20, -17};
constexpr Point kLastTodayOffset{35, -25};

} // namespace

bool DailyGiftPopUpUI::init(PopupUIDelegate* opener)
{
    if (!initDimmed(opener, kDimOpacity))
        return false;
    // The reward's OK has to be posted under this name to reach eventCallback.
    observe("DailyGiftPopUpUI");

    XSprite* panel = addPanel("gameUI/giftUI/meiri_image_zhongmianban.png");
    const float middle = panel->getWidth() / 2;
    const XSprite* heading = layout::addPicture(panel, "gameUI/giftUI/meiri_word_denglu.png", kAnchorTop,
                                                {middle, panel->getHeight() + kHeadingAboveTop});
    markDays(addDayCards(panel, heading->boundingBox().y));

    XButton* button =
        addButton(panel, XButton::createWithHighlight(kPlainButton), kAnchorTop, {middle, kButtonTop});
    layout::addSprite(button, "gameUI/giftUI/meiri_word_mianfeilingqv.png", kButtonWordPosition);
    popOpen(panel);
    return true;
}

// The order of the returned cards is the order of the days, because markDays uses the day as an
// index.
std::vector<XSprite*> DailyGiftPopUpUI::addDayCards(XSprite* panel, float headingBottom)
{
    const float width = panel->getWidth();
    const float top = headingBottom - kCardsBelowHeading;
    XSprite* first = layout::addPicture(panel, "gameUI/giftUI/meiri_image_1.png", kAnchorTopLeft,
                                        {kLeftMargin, top}, kCardZ);
    XSprite* second = layout::addPicture(panel, "gameUI/giftUI/meiri_image_2.png", kAnchorTopRight,
                                         {width - kRightMargin, top}, kCardZ);
    // The third card hangs centred below the first two, its top edge on the bottom edge of the
    // first.
    XSprite* third = layout::addPicture(panel, "gameUI/giftUI/meiri_image_3.png", kAnchorTop,
                                        {width / 2, first->boundingBox().y}, kCardZ);
    return {first, second, third};
}

void DailyGiftPopUpUI::markDays(const std::vector<XSprite*>& cards)
{
    const int today = client::user().buyDailyGiftDay;
    // Past the last gift the counter is 3, which is no index into the cards, so they stay
    // unmarked. With 1, card 0 is tinted as taken, card 1 gets today's mark and card 2 stays
    // plain.
    if (today < 0 || today > kLastDay)
        return;
    for (int day = 0; day < today; ++day) {
        cards[day]->setColor(kTakenTint);
        layout::addSprite(cards[day], "gameUI/giftUI/meiri_tip_yilingqv.png", cards[day]->getCenter());
    }
    XSprite* card = cards[today];
    if (today != kLastDay)
        addMark(card, "gameUI/giftUI/kuang.am", "gameUI/giftUI/meiri_image_kuang.png",
                card->getCenter() + kFrameOffset);
    addMark(card, "gameUI/giftUI/dangtian.am", "gameUI/giftUI/dangtian1.png",
            Point(card->getWidth() / 2, card->getHeight()) +
                (today == kLastDay ? kLastTodayOffset : kTodayOffset));
}

void DailyGiftPopUpUI::addMark(XSprite* card, const char* animation, const char* picture, Point position)
{
    m_marks.push_back(layout::add(card, layout::animation(animation, {picture}), position));
    m_marks.back()->startAnimation(kMarkLoop);
}

void DailyGiftPopUpUI::cycle(float)
{
    // A mark missing from this list would not be stepped from here, so new ones should go through
    // addMark.
    for (AnimationElement* mark : m_marks)
        mark->cycle();
}

void DailyGiftPopUpUI::actionPerformed(XActionEvent*)
{
    if (routes::isInHangar())
        routes::showReward(UIEvent::EVENT_TYPE_DAILY_GIFT_FREE_GAIN, goods::nextDailyGift());
}

void DailyGiftPopUpUI::eventCallback(Object* event)
{
    const auto* ok = dynamic_cast<UIEvent*>(event);
    // The cast gives null for an event of another class, and a UIEvent of another type is ignored.
    if (ok && ok->getType() == UIEvent::EVENT_TYPE_DAILY_GIFT_FREE_GAIN)
        freeCallback();
}

void DailyGiftPopUpUI::freeCallback()
{
    close();
    showNextGiftView();
    // The day is counted here and not when the reward opens, so a reward without its OK leaves the
    // gift untaken.
    goods::grantDailyGift();
}

void DailyGiftPopUpUI::showNextGiftView()
{
    // The flag is also raised by the discount pack, so its buyers are not offered the fifth plane
    // again.
    if (routes::isBeforeOpening() && !client::user().isBuyLimitTimeGift)
        routes::offerFifthPlaneInHangar();
}
