/*
 * Runs what lies over and under the game state. cycle() steps the tip dialog, the trail and the
 * panels, and touches pass from the panels to the button group until one takes them. Message boxes
 * share the panel stack with other panels and are told apart by their type. m_panels and m_layer
 * must agree, so a panel is put into both and taken out of both together. A panel that reports
 * itself closed is taken out by the next cyclePanels().
 */
#include "app/Utilities.h"

#include "engine/actions/Actions.h"
#include "engine/gfx/TextureCache.h"
#include "engine/nodes/ColorLayer.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/input/XTouchEvent.h"
#include "ui/overlays/LoadingAnimation.h"
#include "ui/overlays/Marquee.h"
#include "ui/overlays/SpeakerBox.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/XButtonGroup.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

enum ZOrder { kPanelZ = 3, kTrailZ = 100, kTipDialogZ = 999 };
constexpr int kLoadingPanelTag = 1000;
constexpr int kTipPortrait = 1;
constexpr float kTipDialogScale = 0.75f;

Utilities* instance = nullptr;

MessageBox* asMessageBox(PopPanel* panel)
{
    return dynamic_cast<MessageBox*>(panel);
}

void addCorner(Node* mask, Point position, Point anchor, std::uint8_t opacity)
{
    // The picture is the top left corner's.
    XSprite* corner = layout::addSprite(mask, "gameUI/must/rounded.png", position);
    // An anchor with x 1 means a right corner and one with y 0 a bottom corner, so the bottom
    // right one, (1, 0), is flipped both ways.
    corner->setAnchorPoint(anchor);
    corner->setFlipX(anchor.x == 1);
    corner->setFlipY(anchor.y == 0);
    corner->setOpacity(opacity);
}

} // namespace

Utilities* Utilities::getInstance()
{
    if (!instance) {
        // Set before init(), because initSpare() calls getInstance() again to reach the layers.
        instance = new Utilities;
        instance->init();
    }
    return instance;
}

bool Utilities::init()
{
    m_layer = Layer::create();
    m_underLayer = Layer::create();
    m_buttons = XButtonGroup::create(this);
    initSpare();
    initTipDialog();
    m_trail.attachTo(m_layer, kTrailZ);
    return true;
}

void Utilities::cycle(float dt)
{
    m_tipDialog->step();
    m_trail.cycle();
    cyclePanels(dt);
    removeFinishedTips();
    // jumpTo() only notes the code. It is handled here, and jumpToAction() sets it back to 0,
    // which means that none is pending.
    if (m_pendingJump != 0)
        jumpToAction(m_pendingJump);
}

void Utilities::cyclePanels(float dt)
{
    // By index: a panel's step may open or remove others.
    for (std::size_t i = 0; i < m_panels.size();) {
        // The Ref keeps the panel alive if its own step takes it off the stack.
        const Ref<PopPanel> panel = m_panels[i];
        if (panel->isClosed()) {
            // The index stays put, since the next panel slides into this place: with the second of
            // three closed, the third becomes the second and is looked at next.
            m_panels.erase(m_panels.begin() + i);
            panel->removeFromParent();
        } else {
            panel->cycle(dt);
            ++i;
        }
    }
}

bool Utilities::handleEvent(XTouchEvent* event)
{
    hideTipDailog();
    if (m_trailEnabled)
        followFinger(*event);
    // A copy, as a handler may open or remove panels during the walk.
    const std::vector panels = m_panels;
    return std::any_of(panels.rbegin(), panels.rend(),
                       [&](PopPanel* panel) { return panel->handleEvent(event); }) ||
           m_buttons->handleEvent(event);
}

bool Utilities::handleKeyClicked(kKeyCode key)
{
    const std::vector panels = m_panels;
    return std::ranges::any_of(panels, [&](PopPanel* panel) { return panel->handleKeyClicked(key); });
}

void Utilities::addPopPanel(PopPanel* panel)
{
    if (!panel)
        return;
    m_panels.emplace_back(panel);
    m_layer->addChild(panel, kPanelZ);
}

void Utilities::showMessage(const std::string& text, MessageBoxDelegate* delegate, int tag)
{
    showMessage(text, kMessageBoxOneButton, delegate, tag);
}

void Utilities::showConfirmMessage(const std::string& text, MessageBoxDelegate* delegate, int tag)
{
    showMessage(text, kMessageBoxTwoButtons, delegate, tag);
}

void Utilities::showMessage(const std::string& text, kMessageBoxType kind, MessageBoxDelegate* delegate,
                            int tag, int alignment, bool animated, const std::vector<std::string>& captions)
{
    showMessage(MessageBox::create(text, kind, delegate, tag, alignment, animated, captions));
}

void Utilities::showMessage(const std::string& text, bool hasButton, bool animated, bool clickClose)
{
    MessageBox* box = MessageBox::create(text, hasButton ? kMessageBoxOneButton : kMessageBoxText, nullptr,
                                         Node::kNoTag, kAlignCenter, animated);
    box->setClickClose(clickClose);
    showMessage(box);
}

void Utilities::showMessage(MessageBox* box)
{
    closeMessage();
    addPopPanel(box);
}

void Utilities::showMessage(const std::string& text, int alignment)
{
    // Added directly, so unlike the other overloads this one leaves open boxes in place.
    addPopPanel(MessageBox::create(text, kMessageBoxOneButton, nullptr, Node::kNoTag, alignment));
}

bool Utilities::isAllMessageClosed() const
{
    // True for an empty stack. A closed box still waiting to be taken off does not count as open.
    return std::ranges::all_of(m_panels,
                               [](PopPanel* panel) { return !asMessageBox(panel) || panel->isClosed(); });
}

void Utilities::closeMessage()
{
    if (isAllMessageClosed())
        return;
    for (PopPanel* panel : m_panels) {
        if (asMessageBox(panel))
            panel->removeFromParent();
    }
    // The stack goes last, since its references keep the boxes alive during the loop above.
    std::erase_if(m_panels, asMessageBox);
}

void Utilities::clearMessageBoxDelegate(MessageBoxDelegate* delegate)
{
    // Looks at the pointer itself, as getInstance() would build the whole service just to find no
    // boxes.
    if (!instance)
        return;
    for (PopPanel* panel : instance->m_panels) {
        if (MessageBox* box = asMessageBox(panel); box && box->getDelegate() == delegate)
            box->setDelegate(nullptr);
    }
}

LoadingAnimation* Utilities::getLoadingAnim() const
{
    // The newest: one that it has replaced keeps the tag until the next frame.
    for (Node* child : m_layer->getChildren() | std::views::reverse) {
        if (child->getTag() == kLoadingPanelTag)
            return dynamic_cast<LoadingAnimation*>(child);
    }
    return nullptr;
}

void Utilities::showLoadingAnim(int stateId)
{
    // Has to come before the new panel is added, or getLoadingAnim() would find that one and fade
    // it.
    fadeLoadingAnim();
    LoadingAnimation* panel = LoadingAnimation::create(stateId);
    panel->setPositionY(panel->getPositionY() + LoadingAnimation::lift());
    panel->setTag(kLoadingPanelTag);
    addPopPanel(panel);
    Marquee::getInstance()->hide();
}

void Utilities::showLoadingProgressAnim()
{
    if (LoadingAnimation* panel = getLoadingAnim())
        panel->playProgressAnim();
}

void Utilities::fadeLoadingAnim()
{
    if (LoadingAnimation* panel = getLoadingAnim())
        panel->fadeOut();
}

void Utilities::initTipDialog()
{
    m_layer->removeChild(m_tipDialog);
    m_tipDialog = SpeakerBox::create({SpeakerBox::Side::Left, kTipPortrait, "莉娅", ""});
    m_tipDialog->setVisible(false);
    m_tipDialog->setScale(kTipDialogScale);
    layout::add(m_layer, m_tipDialog, {0, Common::viewHeight() * 4 / 5}, kTipDialogZ);
}

void Utilities::showTipDialog(const std::string& text, float seconds)
{
    // Also stops the timer of an earlier tip. Left running, the timer of a 4 s tip would hide a
    // second tip, shown 3 s later, after only 1 s.
    hideTipDailog();
    m_tipDialog->setVisible(true);
    m_tipDialog->getPortrait()->startAnimation(SpeakerBox::kPortraitIn, false);
    m_tipDialog->startAnimation(SpeakerBox::kOpening, false);
    m_tipDialog->getLine()->setString(text);
    m_tipDialog->runAction(act::sequence({act::delay(seconds), act::call([this] { hideTipDailog(); })}));
}

void Utilities::hideTipDailog()
{
    m_tipDialog->stopAllActions();
    m_tipDialog->setVisible(false);
    m_tipDialog->stopAnimation();
}

bool Utilities::isTipDialogShown() const
{
    return m_tipDialog->isVisible();
}

void Utilities::followFinger(const XTouchEvent& event)
{
    const kTouchEventAction action = event.getAction();
    // A new touch starts a fresh trail: the old one is let go here, then the new point is shown
    // below. The end of a touch only lets go.
    if (action == kTouchBegan || action == kTouchEnded)
        removeTouchParticleEffect(false);
    if (action == kTouchBegan || action == kTouchMoved)
        showTouchParticleEffect(event.getLocation());
}

void Utilities::showTouchParticleEffect(Point point)
{
    if (m_trailEnabled)
        m_trail.showAt(point);
}

void Utilities::removeTouchParticleEffect(bool now)
{
    if (now)
        m_trail.clear();
    else
        m_trail.letGo();
}

XSprite* Utilities::createHighlightArea(Color color, const Rect& rect, bool) const
{
    XSprite* mask = XSprite::create();
    const Rect view(0, 0, Common::viewWidth(), Common::viewHeight());
    const auto cover = [&](const Rect& area) {
        layout::add(mask, ColorLayer::create(color, area.width, area.height), area.origin());
    };
    if (rect.isZero()) {
        cover(view);
    } else if (rect != view) {
        // The side strips take the full height and the other two only the width between them, so
        // none overlap and a translucent colour stays even. In a view of 1000 by 600, a rectangle
        // at (200, 100) of 300 by 200 gets strips 200 and 500 wide at its sides, 300 high above
        // and 100 high below. The rectangle must lie within the view, or a size turns negative.
        // One equal to the view skips this branch and gets an empty mask.
        cover({0, 0, rect.x, view.height});
        cover({rect.maxX(), 0, view.width - rect.maxX(), view.height});
        cover({rect.x, rect.maxY(), rect.width, view.height - rect.maxY()});
        cover({rect.x, 0, rect.width, rect.y});
        for (Point anchor : {kAnchorTopLeft, kAnchorBottomLeft, kAnchorTopRight, kAnchorBottomRight})
            addCorner(mask, rect.origin() + Point(rect.width * anchor.x, rect.height * anchor.y), anchor,
                      color.a);
    }
    return mask;
}

XSprite* Utilities::createCommonBgSprite() const
{
    return hungFromTop("gameUI/must/mainpage-bg.jpg");
}

void Utilities::removeCurGameStateBg()
{
    if (const Ref<XSprite> background = std::exchange(m_stateBackground, nullptr))
        background->removeFromParent();
}

void Utilities::clearBg()
{
    for (int tag : {kScreenBgTag, kCommonBgTag, kSecondCommonBgTag, kSummaryBgTag}) {
        if (auto* background = m_underLayer->getChildByTag<Sprite>(tag)) {
            // The texture is fetched through the sprite, so this comes before the sprite is
            // removed.
            TextureCache::instance().remove(background->getTexture());
            background->removeFromParent();
        }
    }
}

void Utilities::jumpTo(int code)
{
    clearPopPanel();
    m_pendingJump = code;
}
