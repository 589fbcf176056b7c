/*
 * Drives the loading screen with four elements of one animation file, over two rings turned by
 * actions. An event frame of the intro starts the exit animation, and the end of the exit
 * animation replaces the game state. The progress animation waits for a call of
 * playProgressAnim(); its event frames then pass their count to the battle and raise the
 * percentage. Meanwhile cycle() steps the four elements, counts the percentage up to 80 and times
 * the tip.
 */
#include "ui/overlays/LoadingAnimation.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/client/NGameTips.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"

using namespace engine;

namespace {

enum Animation { kRingA = 0, kRingB = 1, kIntro = 2, kIdle = 3, kExit = 4, kProgress = 5 };
enum ZOrder { kBackgroundZ = 0, kTipZ = 1, kElementZ = 2, kPercentZ = 5 };

constexpr float kRingASeconds = 4;
constexpr float kRingBSeconds = 6;
// Counting by frames stops here; the loading steps add the rest, one percent each.
constexpr int kPercentAtSwitch = 80;
constexpr int kPercentSize = 20;

constexpr int kTipSize = 24;
constexpr int kTipMargin = 80;
constexpr Color kTipColor{0, 186, 255};
constexpr double kTipSeconds = 3.0;
constexpr float kTipDelaySeconds = 0.8f;
constexpr float kTipFadeSeconds = 0.2f;

} // namespace

int LoadingAnimation::lift()
{
    // A view 720 points high gives a lift of 120.
    return Common::viewHeight() / 6;
}

bool LoadingAnimation::init(int stateId)
{
    if (!PopPanel::init())
        return false;
    m_stateId = stateId;
    m_root = layout::add(this, XSprite::create(), {}, 1);
    addBackground();
    // The rings turn against each other, one in 4 seconds and the other in 6.
    addRing(kRingA, kRingASeconds, 360);
    addRing(kRingB, kRingBSeconds, -360);

    m_introElement = addElement();
    m_exitElement = addElement();
    m_idleElement = addElement();
    m_progressElement = addElement();
    m_introElement->setAttackFrameCallback(
        CallbackStruct::create([this](Node*) { playOutTextAnimCallback(); }));
    m_progressElement->setAttackFrameCallback(
        CallbackStruct::create([this](Node*) { loadingProgressAnimCallback(); }));
    m_introElement->startAnimation(kIntro, false);
    // Asked after the start, since the intro has to be playing by now. Without the intro or the
    // exit the switch would not come, and without the progress animation no loading step would
    // run, so cycle() then switches by itself.
    m_playable = m_introElement->isPlaying() &&
                 m_exitElement->getAnimationTime(kExit) != AnimationPlayer::kNone &&
                 m_progressElement->getAnimationTime(kProgress) != AnimationPlayer::kNone;

    addTip();
    m_percentLabel = layout::add(m_root, XLabel::create("0%", kPercentSize, kAlignCenter),
                                 Common::viewCenter(), kPercentZ);
    return true;
}

void LoadingAnimation::addBackground()
{
    // Both are lowered by as much as the panel is lifted, so that they cover the view.
    const Point lowered(0, -lift());
    layout::add(m_root, ColorLayer::create(kBlack), lowered, kBackgroundZ);
    XSprite* picture = Utilities::getInstance()->createCommonBgSprite();
    layout::add(m_root, picture, picture->getPosition() + lowered, kBackgroundZ);
}

AnimationElement* LoadingAnimation::addElement()
{
    AnimationElement* element = layout::animation("gameUI/effect/loading.am", {"gameUI/effect/loading.png"});
    element->setDelegate(this);
    return layout::add(m_root, element, Common::viewCenter(), kElementZ);
}

void LoadingAnimation::addRing(int animation, float secondsPerTurn, float degrees)
{
    AnimationElement* ring = addElement();
    ring->startAnimation(animation);
    ring->runAction(act::forever(act::rotateBy(secondsPerTurn, degrees)));
}

void LoadingAnimation::addTip()
{
    const int y = Common::viewHeight() / 4;
    m_tipTitle =
        layout::add(m_root, XLabel::create("小贴士：", kTipSize, kAlignTopLeft), {kTipMargin, y}, kTipZ);
    // The text begins where the title ends and keeps the same margin on the right. In a view 960
    // wide with a title of 96, it starts at 176 and wraps at 960 - 160 - 96 = 704, which ends at
    // 880.
    const float titleWidth = m_tipTitle->getWidth();
    const float wrapWidth = Common::viewWidth() - 2 * kTipMargin - titleWidth;
    m_tipText = XLabel::create(HeronData::sharedData()->gameTips()->getRandomGameTip(), kDefaultFontName,
                               kTipSize, kAlignTopLeft, XLabel::kNoLineLimit, wrapWidth);
    layout::add(m_root, m_tipText, {kTipMargin + titleWidth, y}, kTipZ);
    for (XLabel* label : {m_tipTitle, m_tipText}) {
        label->setColor(kTipColor);
        label->setOpacity(0);
    }
    m_tipFrames = frames::fromSeconds(kTipSeconds);
}

void LoadingAnimation::playProgressAnim()
{
    m_progressElement->startAnimation(kProgress, false);
}

void LoadingAnimation::cycle(float)
{
    // m_switched limits this to one switch, as cycle() may run again before the panel is closed.
    if (!m_playable && !m_switched)
        switchState();
    if (m_percent < kPercentAtSwitch)
        setPercent(m_percent + 1);
    for (AnimationElement* element : {m_introElement, m_exitElement, m_idleElement, m_progressElement})
        element->cycle();
    if (m_tipShown)
        countTipTime();
}

void LoadingAnimation::setPercent(int percent)
{
    m_percent = percent;
    m_percentLabel->setString(std::to_string(percent) + "%");
}

// The rings and the other elements share this delegate, but only the intro and the exit lead to
// anything here.
void LoadingAnimation::animationDidFinish(AnimationElement* element)
{
    if (element == m_introElement) {
        element->setVisible(false);
        m_idleElement->startAnimation(kIdle);
        showTip();
    } else if (element == m_exitElement) {
        element->setVisible(false);
        switchState();
    }
}

void LoadingAnimation::switchState()
{
    m_switched = true;
    SceneManager::getInstance()->replaceGameState(m_stateId);
    // Fewer than 80 frames may have passed, so the value is set outright and the loading steps
    // count on from a known point.
    setPercent(kPercentAtSwitch);
}

void LoadingAnimation::showTip()
{
    for (XLabel* label : {m_tipText, m_tipTitle})
        label->runAction(act::sequence({act::delay(kTipDelaySeconds), act::fadeIn(kTipFadeSeconds)}));
    // The count starts together with the delayed fade-in, so of its 3 seconds 0.8 go to the delay
    // and 0.2 to the fade, leaving about 2 at full opacity.
    m_tipShown = true;
    m_tipTimer = 0;
}

void LoadingAnimation::countTipTime()
{
    if (++m_tipTimer < m_tipFrames)
        return;
    // m_tipShown stays true until the fade-out has ended, so without this reset the next frames
    // would start the fade again.
    m_tipTimer = 0;
    m_tipTitle->setOpacity(kOpaque);
    m_tipTitle->runAction(
        act::sequence({act::fadeOut(kTipFadeSeconds), act::call([this] { tipHideAnimCallback(); })}));
    m_tipText->setOpacity(kOpaque);
    m_tipText->runAction(act::fadeOut(kTipFadeSeconds));
}

void LoadingAnimation::tipHideAnimCallback()
{
    m_tipShown = false;
    m_tipText->setVisible(false);
    m_tipTitle->setVisible(false);
}

void LoadingAnimation::playOutTextAnimCallback()
{
    // Later event frames of the intro are ignored, as they would start the exit animation over
    // again.
    if (m_introElement->getAttackFrameCount() == 1)
        m_exitElement->startAnimation(kExit, false);
}

void LoadingAnimation::loadingProgressAnimCallback()
{
    // With no battle the step is left out but the percentage still moves; 20 event frames would
    // take it from 80 to 100.
    if (GS_Game* battle = SceneManager::getInstance()->getBattle())
        battle->loadResource(m_progressElement->getAttackFrameCount());
    setPercent(m_percent + 1);
}
