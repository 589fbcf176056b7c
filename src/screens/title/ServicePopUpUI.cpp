/*
 * Shows two pages in a framed window and lets a swipe exchange them. The shown page stands at x 0
 * inside a clip, and the other waits outside it; slide moves both together and swaps the two
 * pointers. Touches reach the close button and the swipe check only between slides. The close
 * button is the group's only one, so actionPerformed closes the window without asking for the
 * source.
 */
#include "screens/title/ServicePopUpUI.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "platform/ZtAbout.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/input/XTouchEvent.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr Color kBackdrop{0, 0, 0, 180};
constexpr Point kFrameOffset{0, 50};
constexpr int kFrameZ = 1;
constexpr int kPageZ = 2;
constexpr int kControlZ = 3;
constexpr float kClipMargin = 8;
constexpr Size kCloseTouchSize{50, 50};
constexpr float kClosedScale = 0.1f;
constexpr float kOpeningSeconds = 0.08f;
constexpr float kSlideSeconds = 0.3f;
// A swipe must cover the view's width divided by this.
constexpr int kSwipeDivisor = 6;

constexpr int kTitleSize = 35;
constexpr float kTitleTopMargin = 10;
constexpr float kLinePitch = 30;
// Each y from here on counts from the middle of the frame.
constexpr Point kHintOffset{100, 115};

constexpr int kServiceSize = 22;
constexpr Point kServiceStart{32, 80};
constexpr float kRoomForDisclaimer = 20;
constexpr int kDisclaimerSize = 16;
constexpr float kDisclaimerWidth = 280;
constexpr float kDisclaimerDrop = 3;

// One line of the help page: y counts from the middle of the frame, and wraps chooses a label that
// breaks at kHelpWidth. Lines are 30 apart, but the third one wraps, so the next follows 60 lower,
// at -40 after 20. A changed text may need new heights below it.
struct HelpLine {
    const char* text;
    float y;
    bool wraps;
};

constexpr HelpLine kHelp[] = {
    {"1.移动操作：按住屏幕滑动", 80, false},
    {"2.必杀：点击游戏内屏幕左下方按钮", 50, false},
    {"3.量子盾：点击游戏内屏幕右下方按钮或被攻击时自动触发", 20, true},
    {"4.暴走：武器满级后获得武器升级道具时发动", -40, false},
    {"5.僚机+1：游戏中每获得一个僚机道具将增加一对僚机", -70, true},
};
constexpr int kHelpSize = 20;
constexpr float kHelpX = 10;
constexpr float kHelpWidth = 410;
constexpr float kHelpLineSpace = 10;

XLabel* wrapped(const std::string& text, int size, float width, float lineSpace)
{
    return XStyledLabel::create(text, kDefaultFontName, size, kAlignTopLeft, kAlignTopLeft, width, lineSpace);
}

Node* createPage(const char* heading, Size frame)
{
    Node* page = Node::create();
    XLabel* title = XLabel::create(heading, kTitleSize, kAlignCenter);
    layout::add(page, title, {frame.width / 2, frame.height - title->getHeight() - kTitleTopMargin});
    return page;
}

Node* createServicePage(Size frame)
{
    const std::string lines[] = {
        "游戏名称：" + ZtAbout::getGameName(),          "游戏版本：" + ZtAbout::getGameVersionName(),
        "游戏类型：" + ZtAbout::getGameType(),          "开发公司：" + ZtAbout::getCompanyName(),
        "客服电话：" + ZtAbout::getServiceCallNumber(), "客服邮箱：" + ZtAbout::getServiceMail(),
    };
    const std::string disclaimer = ZtAbout::getDisClainmer();

    Node* page = createPage("客服信息", frame);
    // Without a disclaimer the first line stands 80 above the middle of the frame; with one it
    // stands 100 above. Six lines at a pitch of 30 then bring the pen to 80 below the middle,
    // where the disclaimer starts.
    Point pen = kServiceStart + Point{0, frame.height / 2 + (disclaimer.empty() ? 0 : kRoomForDisclaimer)};
    for (const std::string& line : lines) {
        layout::add(page, XLabel::create(line, kServiceSize), pen);
        pen.y -= kLinePitch;
    }
    if (!disclaimer.empty()) {
        // The caption is added first because its width decides where the text beside it begins.
        // The smaller text is set 3 lower than the caption.
        const XLabel* caption = layout::add(page, XLabel::create("免责声明：", kServiceSize), pen);
        layout::add(page, wrapped(disclaimer, kDisclaimerSize, kDisclaimerWidth, 0),
                    pen + Point{caption->getWidth(), -kDisclaimerDrop});
    }
    return page;
}

Node* createHelpPage(Size frame)
{
    Node* page = createPage("帮助关于", frame);
    for (const HelpLine& line : kHelp) {
        XLabel* label = line.wraps ? wrapped(line.text, kHelpSize, kHelpWidth, kHelpLineSpace)
                                   : XLabel::create(line.text, kHelpSize);
        layout::add(page, label, {kHelpX, frame.height / 2 + line.y});
    }
    return page;
}

} // namespace

bool ServicePopUpUI::init(PopupUIDelegate* opener)
{
    if (!PopupUILayer::init(opener))
        return false;
    m_buttons = XButtonGroup::create(this);
    initLayout();
    return true;
}

void ServicePopUpUI::initLayout()
{
    addChild(ColorLayer::create(kBackdrop));
    XSprite* frame =
        layout::addSprite(this, "gameUI/gameUI/jiemian-1.png", Common::viewCenter() + kFrameOffset, kFrameZ);
    // The frame starts at a tenth of its height and grows to full size in 0.08 seconds, so the
    // window seems to unfold.
    frame->setScaleY(kClosedScale);
    frame->runAction(act::scaleTo(kOpeningSeconds, 1));

    const Size size = frame->getContentSize();
    // The clip is 8 narrower than the frame on each side and cuts the pages off there, so a page
    // that slides out does not show beyond the window.
    Node* clip = layout::add(frame, ClipLayer::createWithSize({size.width - 2 * kClipMargin, size.height}),
                             {kClipMargin, 0}, kPageZ);
    m_shownPage = layout::add(clip, createServicePage(size), {}, kPageZ);
    m_otherPage = layout::add(clip, createHelpPage(size), {Common::viewSize().width, 0}, kPageZ);
    addCloseButton(frame);
    addSwipeHints(frame);
}

void ServicePopUpUI::addCloseButton(XSprite* frame)
{
    XButton* button = layout::addButton(
        frame, m_buttons, XButton::createWithHighlight("gameUI/gameUI/button-close.png"), {}, kControlZ);
    // The position needs the button's own size, so it is set after the button has been made and
    // added.
    button->setPosition({frame->getWidth() - button->getWidth(), frame->getHeight() - button->getHeight()});
    button->setTouchSize(kCloseTouchSize);
}

void ServicePopUpUI::addSwipeHints(XSprite* frame)
{
    for (const float x : {kHintOffset.x, frame->getWidth() - kHintOffset.x}) {
        AnimationElement* hint =
            layout::animation("gameUI/baseUI/jiantouzuo.am", {"gameUI/baseUI/jiantouyou.png"});
        hint->startAnimation(0);
        m_swipeHints.push_back(layout::add(frame, hint, {x, frame->getHeight() / 2 + kHintOffset.y}, kPageZ));
    }
    // Both hints use the same animation. Mirroring the first, which stands on the left, makes them
    // a symmetrical pair.
    m_swipeHints.front()->setFlipX(true);
}

void ServicePopUpUI::cycle(float)
{
    for (AnimationElement* hint : m_swipeHints)
        hint->cycle();
}

// During a slide the touch still counts as handled but is dropped. A second swipe then would move
// pages that are not yet in place.
bool ServicePopUpUI::handleEvent(XTouchEvent* event)
{
    if (!PopupUILayer::handleEvent(event))
        return false;
    if (!m_sliding) {
        m_buttons->handleEvent(event);
        handleSwipe(*event);
    }
    return true;
}

// The start is kept from the first touch to the last and cleared by the exchange. An end without a
// start is ignored, as when the finger came down during a slide. In a view 480 wide the threshold
// is 80: from x 300 to 200 the distance is -100 and the pages move left, while exactly 80 does
// nothing.
void ServicePopUpUI::handleSwipe(const XTouchEvent& event)
{
    const float x = event.getLocation().x;
    if (event.getAction() == kTouchBegan)
        m_swipeStartX = x;
    if (event.getAction() != kTouchEnded || !m_swipeStartX)
        return;
    const float distance = x - *std::exchange(m_swipeStartX, std::nullopt);
    const int threshold = Common::viewWidth() / kSwipeDivisor;
    if (distance < -threshold)
        slide(-Common::viewWidth());
    else if (distance > threshold)
        slide(Common::viewWidth());
}

// For a distance of -480 the other page is first put at 480; then the shown one goes from 0 to
// -480 and the other from 480 to 0. Placing it anew each time lets either direction follow any
// other. The pointers are swapped at once, though the pages still move, and m_sliding keeps
// touches out until the sequence ends.
void ServicePopUpUI::slide(float distance)
{
    m_sliding = true;
    m_shownPage->runAction(
        act::sequence({act::moveBy(kSlideSeconds, {distance, 0}), act::call([this] { m_sliding = false; })}));
    m_otherPage->setPosition({-distance, 0});
    m_otherPage->runAction(act::moveBy(kSlideSeconds, {distance, 0}));
    std::swap(m_shownPage, m_otherPage);
}
