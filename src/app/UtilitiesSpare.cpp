/*
 * Adds ready-made messages, tips, a running line of text, backgrounds and frames to the overlay
 * service. The class is a base of Utilities, and overlay() fetches the one instance so that these
 * methods can reach its layers and panels. Tips and the running line are children of the upper
 * layer, while shared backgrounds are looked up by tag in the lower one. A question such as
 * isQuit() only opens a box; the answer comes back later through messageBoxDidClose().
 */
#include "app/UtilitiesSpare.h"

#include "app/LifeCycleManager.h"
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "services/Common.h"
#include "services/util/XTool.h"
#include "ui/Layout.h"
#include "ui/overlays/Dialogue.h"
#include "ui/overlays/FadeOutTip.h"
#include "ui/overlays/LoadingAnimation.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

enum ZOrder { kBackgroundZ = -1, kTipZ = 5, kDimZ = 6, kCounterZ = 7 };
// The last three double as the codes that showMsgAboutWG() is called with. messageBoxDidClose()
// acts on kQuitTag alone.
enum MessageTag {
    kQuitTag = 103,
    kRefreshTag = 301,
    kNetErrorTag = 302,
    kLongAbsenceTag = 901,
    kOrderFailedTag = 1001,
    kTopUpFailedTag = 1002,
    kDeliveryFailedTag = 1003,
};

constexpr int kTitleDrop = 155;

Utilities& overlay()
{
    return *Utilities::getInstance();
}

// Shows the lower layer's sprite of that tag; returns whether there is one.
bool reveal(int tag)
{
    Node* background = overlay().getUnderLayer()->getChildByTag(tag);
    if (background)
        background->setVisible(true);
    return background;
}

} // namespace

UtilitiesSpare::~UtilitiesSpare()
{
    // Undoes the registration made in initSpare(), so that no notice goes to a destroyed object.
    AnimationFile::removeAnimationFileMd5CheckObserver(this);
}

void UtilitiesSpare::initSpare()
{
    constexpr Color kDim{0, 0, 0, 100};
    constexpr int kCounterSize = 40;
    AnimationFile::addAnimationFileMd5CheckObserver(this);
    // Utilities::init() has to create this layer before it calls initSpare().
    Layer* layer = overlay().getLayer();
    layout::add(layer, ColorLayer::create(kDim), {}, kDimZ)->setVisible(false);
    layout::add(layer, Label::create("0", "Thonburi", kCounterSize), Common::viewCenter(), kCounterZ)
        ->setVisible(false);
}

void UtilitiesSpare::onAnimationFileMd5CheckFail(std::string file)
{
    XTool::logError("[Utilities] onAnimationFileMd5CheckFail:%s", file.c_str());
}

PopPanel* UtilitiesSpare::getTopPopPanel() const
{
    // back() needs a panel on the stack, and an open message box proves that there is one. The
    // panel returned may be of another kind.
    return overlay().isAllMessageClosed() ? nullptr : overlay().getPopPanels().back().get();
}

int UtilitiesSpare::getPopPanelCount() const
{
    return static_cast<int>(overlay().getPopPanels().size());
}

bool UtilitiesSpare::isShowLoadingAnim() const
{
    const LoadingAnimation* panel = overlay().getLoadingAnim();
    return panel && !panel->isClosed();
}

void UtilitiesSpare::closeOtherMessage()
{
    // Walks a copy, as close() may change the stack. Unlike closeMessage(), this closes each open
    // box and leaves the removal to cyclePanels().
    for (PopPanel* panel : std::vector(overlay().getPopPanels())) {
        if (dynamic_cast<MessageBox*>(panel) && !panel->isClosed())
            panel->close();
    }
}

void UtilitiesSpare::isQuit()
{
    overlay().showConfirmMessage("是否退出游戏？", this, kQuitTag);
}

void UtilitiesSpare::messageBoxDidClose(MessageBox* box)
{
    // Result 0 is the answer that quits; another result or another tag changes nothing.
    if (box->getTag() == kQuitTag && box->getResult() == 0)
        LifeCycleManager::getInstance()->exitGame();
}

bool UtilitiesSpare::handleNetError(const std::string& text)
{
    const int stateTag = SceneManager::getInstance()->getCurrentTag();
    // In states tagged 1 or 2 the player gets a plain message, elsewhere a question with a line
    // about refreshing the game added.
    if (stateTag == 1 || stateTag == 2)
        overlay().showMessage(text, this, kNetErrorTag);
    else
        overlay().showConfirmMessage(text + "\n点击确定刷新游戏", this, kRefreshTag);
    return true;
}

bool UtilitiesSpare::showMsgEndGame(long long absenceMs)
{
    constexpr long long kLongestAbsenceMs = 3'600'000;
    // The limit is one hour, and the hour itself is still allowed: 3,600,000 ms returns false,
    // 3,600,001 ms shows the message.
    if (absenceMs <= kLongestAbsenceMs)
        return false;
    overlay().showMessage("离开时间过长，请重新进入游戏", this, kLongAbsenceTag);
    return true;
}

void UtilitiesSpare::showMsgAboutWG(int code, const std::string&)
{
    switch (code) {
    case kOrderFailedTag: overlay().showConfirmMessage("下单失败，是否重新下单？", this, code); break;
    case kTopUpFailedTag: overlay().showConfirmMessage("充值失败，是否重新充值？", this, code); break;
    case kDeliveryFailedTag: overlay().showConfirmMessage("发货失败，是否立刻请求补发？", this, code); break;
    }
}

void UtilitiesSpare::showTip(const std::string& text)
{
    showTip(text, Common::viewWidth() / 2, Common::viewHeight() * 2 / 3);
}

void UtilitiesSpare::showTip(const std::string& text, float x, float y)
{
    constexpr float kTipScale = 0.75f;
    FadeOutTip* tip = layout::add(overlay().getLayer(), FadeOutTip::create(text), {x, y}, kTipZ);
    tip->setScale(kTipScale);
    // The list lets removeFinishedTips(), which runs in each cycle(), find the tips that have run
    // out, and clearTip() drop them all early.
    m_tips.emplace_back(tip);
}

void UtilitiesSpare::clearTip()
{
    for (FadeOutTip* tip : std::exchange(m_tips, {}))
        tip->removeFromParent();
}

void UtilitiesSpare::removeFinishedTips()
{
    for (FadeOutTip* tip : m_tips) {
        if (tip->isClosed())
            tip->removeFromParent();
    }
    std::erase_if(m_tips, [](FadeOutTip* tip) { return tip->isClosed(); });
}

void UtilitiesSpare::playBroadcast(const std::string& text)
{
    constexpr int kFontSize = 24;
    constexpr float kHeight = 40;
    constexpr float kPointsPerSecond = 70;
    stopBroadcast();
    const int width = Common::viewWidth();
    m_broadcast = layout::add(overlay().getLayer(), ClipLayer::createWithSize({width, kHeight}),
                              {0, Common::viewHeight() - kHeight}, kTipZ);
    Label* label =
        layout::add(m_broadcast, Label::create(text, kDefaultFontName, kFontSize), {width, kHeight / 2});
    label->setAnchorPoint(kAnchorLeft);
    // The text starts just beyond the right edge and travels the view's width plus its own, so it
    // leaves completely. In a view 1000 wide, a text of 400 goes 1400 points, which takes 20 s at
    // 70 a second.
    const float way = width + label->getContentSize().width;
    label->runAction(act::sequence(
        {act::moveBy(way / kPointsPerSecond, {-way, 0}), act::call([this] { stopBroadcast(); })}));
}

void UtilitiesSpare::stopBroadcast()
{
    overlay().getLayer()->removeChild(std::exchange(m_broadcast, nullptr));
}

void UtilitiesSpare::showDialogue(signed char id, DialogueProtocol* protocol)
{
    overlay().addPopPanel(Dialogue::create(id, protocol));
}

XSprite* UtilitiesSpare::hungFromTop(const std::string& path)
{
    XSprite* picture = layout::sprite(path);
    // The top edge is pinned to the top of the view, so a picture that is too tall loses its lower
    // part: with 700 points in a view of 600, the lowest 100 are out of sight.
    picture->setAnchorPoint(kAnchorTop);
    picture->setPosition(Common::viewWidth() / 2, Common::viewHeight());
    return picture;
}

void UtilitiesSpare::setCommonBg()
{
    overlay().getUnderLayer()->removeChildByTag(kScreenBgTag);
    if (!reveal(kCommonBgTag))
        overlay().getUnderLayer()->addChild(overlay().createCommonBgSprite(), kBackgroundZ, kCommonBgTag);
}

void UtilitiesSpare::addSummeryBg()
{
    if (!reveal(kSummaryBgTag))
        overlay().getUnderLayer()->addChild(hungFromTop("gameUI/summeryUI/resultbg.jpg"), 0, kSummaryBgTag);
}

void UtilitiesSpare::setCurGameStateBg(XSprite* background)
{
    // Must come before the assignment, as it removes whatever m_stateBackground holds and would
    // otherwise take the new picture away.
    overlay().removeCurGameStateBg();
    m_stateBackground = background;
    addChildOn(overlay().getUnderLayer(), background);
}

void UtilitiesSpare::addChildOn(Node* node, XSprite* background)
{
    node->addChild(background, kBackgroundZ);
}

XButton* UtilitiesSpare::createCommonBackButton(const std::string& path) const
{
    constexpr float kReach = 5;
    constexpr int kX = 80;
    XButton* button = XButton::createTileButton(path);
    if (button) {
        // The reach is added on both sides, so a button of 100 by 60 answers to touches within 110
        // by 70.
        button->setTouchSize({button->getWidth() + 2 * kReach, button->getHeight() + 2 * kReach});
        button->setPosition(Point(kX, Common::viewHeight() - kTitleDrop));
    }
    return button;
}

XSprite* UtilitiesSpare::createCommonTitleSprite(const std::string& title, const std::string& bar) const
{
    XSprite* sprite = layout::sprite(bar);
    sprite->setPosition(Common::viewWidth() / 2, Common::viewHeight() - kTitleDrop);
    layout::addSprite(sprite, title, sprite->getCenter());
    return sprite;
}

XSprite* UtilitiesSpare::createRectBgSprite(int height, const std::string& top, const std::string& middle,
                                            const std::string& bottom) const
{
    XSprite* frame = XSprite::create();
    const auto stack = [frame](XSprite* piece, float y) {
        layout::add(frame, piece, {0, y})->setAnchorPoint(kAnchorBottomLeft);
        return y + piece->getHeight();
    };
    XSprite* cap = layout::sprite(top);
    const float capY = height - cap->getHeight();
    // Middle pieces fill the gap between the bottom and the cap, the last one cut to fit. For a
    // height of 200 with a bottom of 40, a cap of 30 and middles of 50, capY is 170: pieces start
    // at 40, 90 and 140, and the third keeps only 30.
    for (float y = stack(layout::sprite(bottom), 0); y < capY;) {
        XSprite* piece = layout::sprite(middle);
        // A piece without height would not move y on, and the loop would not end.
        if (piece->getHeight() <= 0)
            break;
        piece->setTextureRect({0, 0, piece->getWidth(), std::min(piece->getHeight(), capY - y)});
        y = stack(piece, y);
    }
    stack(cap, capY);
    // The width is taken from the cap alone, so the other pieces should be as wide as it is.
    frame->setContentSize({cap->getWidth(), height});
    return frame;
}

XSprite* UtilitiesSpare::createDialogSprite(const std::string&, float) const
{
    return XSprite::create();
}
