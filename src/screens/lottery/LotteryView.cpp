/*
 * Gives the lottery's views their shared machinery: dimming, buttons bound to commands, draw
 * buttons with prices, and animations stepped with the view. A touch goes to the button group,
 * which reports a press to actionPerformed; there the button is looked up in the command map and
 * the command handed to the delegate. initView creates the group, so it has to succeed before a
 * derived view adds buttons.
 */
#include "screens/lottery/LotteryView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "screens/lottery/LotteryDraws.h"
#include "services/Common.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace {

constexpr float kOpeningSeconds = 0.08f;

// From the middle of the view.
constexpr Point kBaseOffset{0, -240};
constexpr Point kDrawButtonsOffset{-170, -265};

// From the corner of the first draw button.
constexpr Point kFiveButtonOffset{200, 0};
constexpr Point kFreeCountOffset{110, 40};
constexpr Color kFreeCountColor{99, 60, 18};

} // namespace

bool LotteryView::initView(LotteryViewDelegate* delegate, std::uint8_t dimOpacity)
{
    if (!XSprite::init())
        return false;
    m_delegate = delegate;
    m_buttons = XButtonGroup::create(this);
    // Added before the derived view's own pictures, so that the dimming lies beneath them.
    if (dimOpacity > 0)
        addChild(ColorLayer::create({0, 0, 0, dimOpacity}));
    return true;
}

// Defined here, where XButtonGroup is a complete type; the header only declares it, and the Ref
// member is destroyed from this place.
LotteryView::~LotteryView() = default;

void LotteryView::cleanup()
{
    XSprite::cleanup();
    // A second press of the same frame must not act for a view that has gone.
    m_buttons->removeAllButton();
}

void LotteryView::cycle(float)
{
    // The list holds bare pointers and nothing takes them off it, so an added animation must live
    // for as long as the view is stepped.
    for (AnimationElement* animation : m_animations)
        animation->cycle();
}

void LotteryView::handleEvent(XTouchEvent* event)
{
    m_buttons->handleEvent(event);
}

void LotteryView::actionPerformed(XActionEvent* event)
{
    // The delegate owns the view and may drop it in answer to the command, so the hold has to come
    // before the call.
    holdForFrame();
    m_delegate->onLotteryCommand(this, m_commands[event->getSource()]);
}

std::string LotteryView::picture(const char* name)
{
    return StringUtil::format("gameUI/lotteryNew/%s", name);
}

void LotteryView::growOpen(Node* panel)
{
    panel->setScale(0);
    panel->runAction(act::scaleTo(kOpeningSeconds, 1));
}

XButton* LotteryView::addButton(Node* parent, XButton* button, Point anchor, Point position,
                                LotteryCommand command)
{
    XButton* added = layout::addButton(parent, m_buttons, button, position);
    added->setAnchorPoint(anchor);
    // The command is stored under the button's address, which is what a press brings back as its
    // source.
    m_commands[added] = command;
    return added;
}

LotteryView::DrawButtons LotteryView::addDrawButtons(Node* parent, Point position, int freeDraws)
{
    // One holder carries the buttons, the prices and the free count, so they can be removed
    // together.
    Node* holder = layout::add(parent, Node::create(), position);
    const auto strip = [](const char* name) { return XButton::createTileButton(picture(name)); };
    const auto add = [&](XButton* button, Point corner, LotteryCommand command) {
        XButton* added = addButton(holder, button, kAnchorBottomLeft, corner, command);
        // The price is centred on the button's lower edge: for a batch button 160 wide, its x is
        // 200 + 80 = 280 from the holder.
        if (freeDraws == 0)
            addPrice(holder, command, corner + Point(added->getWidth() / 2, 0));
        return added;
    };

    if (freeDraws == 0) {
        return {holder, add(strip("choujiang_batton_choujiang.png"), {}, LotteryCommand::DrawOnce),
                add(strip("choujiang_batton_wulianchou.png"), kFiveButtonOffset, LotteryCommand::DrawFive)};
    }
    XButton* once = add(strip("choujiang_batton_mianfeichoujiang.png"), {}, LotteryCommand::DrawOnce);
    layout::add(holder,
                XLabel::create(StringUtil::format("%d/%d", freeDraws, LotteryDraws::kFreeDraws), kFontSize,
                               kAlignCenter, kStrokeNone, kFreeCountColor),
                kFreeCountOffset);
    XButton* five = add(XButton::create(picture("choujiang_batton_heibai.png")), kFiveButtonOffset,
                        LotteryCommand::DrawFive);
    // The grey batch is registered with its command like the others, so it has to be disabled to
    // stay out of use while free draws are left.
    five->setEnabled(false);
    return {holder, once, five};
}

LotteryView::DrawButtons LotteryView::addDrawButtonsOnBase(int freeDraws)
{
    layout::addSprite(this, picture("choujiang_image_dituo.png"), Common::viewCenter() + kBaseOffset);
    return addDrawButtons(this, Common::viewCenter() + kDrawButtonsOffset, freeDraws);
}

void LotteryView::removeDrawButtons(const DrawButtons& buttons)
{
    // The map is keyed by bare addresses, and removing the holder may free the buttons, so they
    // leave the map and the group while they still exist. A base from addDrawButtonsOnBase is a
    // child of the view and stays.
    for (XButton* button : {buttons.once, buttons.five}) {
        m_commands.erase(button);
        m_buttons->removeButton(button);
    }
    buttons.holder->removeFromParent();
}

void LotteryView::addPrice(Node* parent, LotteryCommand draw, Point position)
{
    // Any command other than DrawFive gets the price of a single draw.
    const char* price = draw == LotteryCommand::DrawFive ? "￥ 4.00元" : "￥ 1.00元";
    layout::add(parent, XLabel::create(price, kFontSize, kAlignCenter), position);
}

AnimationElement* LotteryView::addAnimation(Node* parent, const char* file, const char* sheet, Point position,
                                            bool loops)
{
    AnimationElement* animation =
        layout::add(parent, layout::animation(picture(file), {picture(sheet)}), position);
    animation->startAnimation(0, loops);
    m_animations.push_back(animation);
    return animation;
}
