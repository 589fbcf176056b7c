/*
 * Shows queued news one after another on a clipped strip hung in the game scene. show() schedules
 * refreshView() after the first entry's delay; refreshView() turns the front entry into a label,
 * sends it across and pops it. When the move ends, moveAnimEndCallback() schedules refreshView()
 * for the entry then in front, so one entry leads to the next until the queue is empty. Pending
 * work sits either in the scheduler or in actions on the root and the label, so stopping has to
 * deal with both.
 */
#include "ui/overlays/Marquee.h"

#include "app/SceneManager.h"
#include "engine/actions/Actions.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/IMarqueeConst.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/Client.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/ClipLayer.h"

using namespace engine;

namespace {

constexpr Size kSize{650, 40};
constexpr Point kMiddle{kSize.width / 2, kSize.height / 2};
constexpr int kBannerZ = 999;
constexpr int kOverhang = 5;
constexpr int kFontSize = 24;
// A text starts and ends this many widths out, clear of the strip.
constexpr float kClearance = 1.1f;
constexpr float kStartDrop = 2;
constexpr float kStartSeconds = 0.1f;
constexpr float kWaitSeconds = 1;
constexpr int kDelayCutSeconds = 2;
constexpr float kShortestDelaySeconds = 0.01f;

Marquee* instance = nullptr;

std::deque<MarqueeEntity>& news()
{
    return client::marquee().queue();
}

} // namespace

Marquee* Marquee::getInstance()
{
    if (!instance) {
        instance = new Marquee;
        instance->init();
    }
    return instance;
}

void Marquee::destoryInstance()
{
    if (!instance)
        return;
    // Comes first, so that neither the scheduler nor an action calls back into an object that is
    // being released.
    instance->hide();
    instance->m_root->removeFromParent();
    std::exchange(instance, nullptr)->release();
}

bool Marquee::init()
{
    m_root = XSprite::create();
    m_root->setContentSize(kSize);
    m_root->setVisible(false);
    layout::add(SceneManager::getInstance()->gameScene(), m_root.get(),
                {Common::viewCenter().x + kMiddle.x, Common::viewHeight() + kOverhang}, kBannerZ);
    m_clip = layout::add(m_root, ClipLayer::createWithSize(kSize), -kMiddle, 1);
    layout::addSprite(m_clip, "gameUI/baseUI/stage_image_paomadeng.png", kMiddle);
    // On a reset the old label was a child of the old clip, so the pointer must not be kept.
    m_label = nullptr;
    m_paused = false;
    m_moving = true;
    return true;
}

void Marquee::show()
{
    if (std::exchange(m_started, true))
        return;
    stopAllAnim();
    // A text that was stopped on its way would stand there until the next one, or for good.
    m_clip->removeChild(std::exchange(m_label, nullptr));
    m_root->setVisible(true);
    scheduleFirstNews();
}

void Marquee::hide()
{
    m_root->setVisible(false);
    stopAllAnim();
    Scheduler::instance().unschedule(this, &Marquee::refreshView);
    m_started = false;
}

void Marquee::reset()
{
    m_root->removeFromParent();
    init();
    scheduleFirstNews();
}

bool Marquee::isVisible() const
{
    return m_root->isVisible();
}

void Marquee::scheduleFirstNews()
{
    if (!news().empty())
        Scheduler::instance().schedule(this, &Marquee::refreshView, static_cast<float>(news().front().delay));
}

void Marquee::refreshView()
{
    if (news().empty()) {
        hide();
        return;
    }
    m_root->setVisible(true);
    m_clip->removeChild(m_label);
    // A reference into the queue: the text and the stock count must be read before pop_front()
    // ends its life.
    const MarqueeEntity& entry = news().front();
    m_label = XStyledLabel::create(entry.text, kDefaultFontName, kFontSize, kAlignLeft, kAlignVCenter,
                                   kSize.width, kSize.height);
    // Begins at 650 * 1.1 = 715, beyond the strip's right edge.
    layout::add(m_clip, m_label, {kSize.width * kClearance, kMiddle.y - kStartDrop}, 1);
    playMoveAnim();
    client::gifts().reduceLimitCountGiftCount(entry.stockCount);
    news().pop_front();
}

void Marquee::playMoveAnim()
{
    if (!m_label)
        return;
    m_label->setVisible(true);
    // The time is the same for each text, so a longer one moves faster. A label 400 wide ends at x
    // = -440. On resume() the move goes on from where the label stands, but takes the full time
    // again.
    m_label->runAction(act::sequence({
        act::delay(kStartSeconds),
        act::moveTo(IMarqueeConst::MARQUEE_PLAY_TIME, {-kClearance * m_label->getWidth(), kMiddle.y}),
        act::call([this] { moveAnimEndCallback(); }),
    }));
    // The next run is scheduled only when this move has ended.
    Scheduler::instance().unschedule(this, &Marquee::refreshView);
    m_moving = true;
}

void Marquee::moveAnimEndCallback()
{
    if (news().empty())
        return;
    // The entry just shown is already popped, so this is the next one's delay: 10 gives 8 seconds,
    // while 1 gives -1 and so 0.01.
    const int delay = news().front().delay - kDelayCutSeconds;
    Scheduler::instance().schedule(this, &Marquee::refreshView,
                                   delay < 0 ? kShortestDelaySeconds : static_cast<float>(delay));
}

void Marquee::playWaitAnim()
{
    m_root->runAction(act::sequence({act::delay(kWaitSeconds), act::call([this] { refreshView(); })}));
    m_moving = false;
}

void Marquee::stopAllAnim()
{
    m_root->stopAllActions();
    if (m_label)
        m_label->stopAllActions();
}

void Marquee::pause()
{
    if (std::exchange(m_paused, true))
        return;
    stopAllAnim();
    m_root->setVisible(false);
}

void Marquee::resume()
{
    if (!std::exchange(m_paused, false))
        return;
    if (!m_moving) {
        playWaitAnim();
        return;
    }
    playMoveAnim();
    m_root->setVisible(true);
}
