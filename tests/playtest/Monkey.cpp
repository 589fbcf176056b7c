/*
 * Sends the game one random act after another through the driver until the given number of frames
 * has passed. Each round of play() makes an act, lets some frames run and compares a text picture
 * of the screen with the last one, throwing when it has stood unchanged too long. All draws come
 * from one generator in the order of the calls, so an added draw shifts everything after it.
 */
#include "playtest/Monkey.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "playtest/Words.h"
#include "services/Common.h"
#include "support/GameDriver.h"
#include "support/NodeSearch.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr int kSecondsInADay = 24 * 60 * 60;
// The back key alone changes some screen every few hundred frames; five minutes at sixty frames a second
// without a change is stuck.
constexpr int kFramesWithoutWayOn = 5 * 60 * 60;

} // namespace

Monkey::Monkey(GameDriver& driver) : m_driver(driver), m_random(static_cast<unsigned>(Clock::nowMs())) {}

void Monkey::play(int frames)
{
    const GameDriver::Payments payments = m_driver.payments();
    m_lastFrame = m_driver.frame() + frames;
    m_screen = screen();
    m_screenSince = m_driver.frame();
    while (m_driver.frame() < m_lastFrame) {
        act();
        // Often at once, to land inside the short windows in which screens change.
        step(roll(3) == 0 ? 0 : roll(20));
        m_driver.takeHostCalls();
        checkWayOn();
    }
    m_driver.setPayments(payments);
}

std::string Monkey::screen() const
{
    std::string text = "state " + std::to_string(SceneManager::getInstance()->getGameStateId());
    if (const GS_Game* battle = SceneManager::getInstance()->getBattle())
        text += ", battle " + std::to_string(battle->getState());
    text += ", pop-ups";
    for (const auto& item : PopupUIManager::getInstance()->getUIArray())
        text += " " + std::to_string(static_cast<int>(item->getUIId()));
    return text + (Utilities::getInstance()->isAllMessageClosed() ? "" : ", a message");
}

void Monkey::checkWayOn()
{
    // Screens are compared once a round, so the limit trips at the first check at or after 18,000
    // frames, and a change that is undone within a round goes unseen.
    if (std::string now = screen(); now != m_screen) {
        m_screen = std::move(now);
        m_screenSince = m_driver.frame();
    } else if (m_driver.frame() - m_screenSince >= kFramesWithoutWayOn) {
        throw Failure("no way on from " + m_screen + " in " + std::to_string(kFramesWithoutWayOn) +
                      " frames");
    }
}

void Monkey::step(int frames)
{
    // With 3 frames left a request for 19 gives 3. At the end it gives 0, so a tap begun there
    // goes down and up within one frame.
    m_driver.step(std::min(frames, m_lastFrame - m_driver.frame()));
}

void Monkey::tap(Point point)
{
    m_driver.touchDown(point);
    step();
    m_driver.touchUp(point);
    step();
}

void Monkey::act()
{
    const int percent = roll(100);
    if (percent < 45)
        tap(someButton());
    else if (percent < 55)
        tap(anywhere());
    else if (percent < 85)
        drag();
    else if (percent < 88)
        m_driver.pressBack();
    else if (percent < 89)
        m_driver.pressMenu();
    else if (percent < 92)
        leaveAndReturn();
    else if (percent < 96)
        changePayments();
    else
        m_driver.releasePayment();
}

Point Monkey::anywhere()
{
    const int x = roll(Common::viewWidth());
    return {x, roll(Common::viewHeight())};
}

Point Monkey::someButton()
{
    std::vector<Point> middles;
    for (XButton* button : findNodes<XButton>(Director::instance().runningScene(), Among::Visible)) {
        if (button->isEnabled())
            middles.push_back(button->toWorldSpace(button->getTouchRect().center()));
    }
    // roll() divides by its argument, so an empty list must not reach it.
    return middles.empty() ? anywhere() : middles[roll(static_cast<int>(middles.size()))];
}

void Monkey::drag()
{
    const Point from = anywhere();
    const Point to = anywhere();
    const int frames = 1 + roll(30);
    m_driver.touchDown(from);
    for (int i = 1; i <= frames; ++i) {
        step();
        // The last move, with i equal to frames, reaches the point where the finger is then
        // lifted.
        m_driver.touchMove(from + (to - from) * i / frames);
    }
    // The finger is still down here, so the game can go to the background in mid-drag and get the
    // release only after its return.
    if (roll(20) == 0)
        leaveAndReturn();
    m_driver.touchUp(to);
}

void Monkey::leaveAndReturn()
{
    m_driver.enterBackground();
    step(roll(5));
    // A held payment, a clock up to 172,799 seconds ahead and a new surface all come before the
    // return, so the game meets them on waking.
    if (roll(4) == 0)
        m_driver.releasePayment();
    if (roll(10) == 0)
        m_driver.moveClock(roll(2 * kSecondsInADay));
    if (roll(30) == 0)
        m_driver.newSurface();
    m_driver.enterForeground();
}

void Monkey::changePayments()
{
    using enum GameDriver::Payments;
    // Decline stands twice and so is drawn half of the time, the others a quarter each.
    constexpr GameDriver::Payments kAnswers[] = {Accept, Decline, Decline, Hold};
    m_driver.setPayments(kAnswers[roll(std::size(kAnswers))]);
}
