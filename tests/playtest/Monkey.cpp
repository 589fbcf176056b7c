#include "playtest/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "services/Common.h"
#include "support/GameDriver.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr int kLongestAction = 64;
constexpr int kSecondsInADay = 24 * 60 * 60;

void collectButtons(Node* node, std::vector<Point>& middles)
{
    if (!node->isVisible())
        return;
    if (auto* button = dynamic_cast<XButton*>(node); button && button->isEnabled())
        middles.push_back(button->toWorldSpace(button->getTouchRect().center()));
    for (Node* child : node->getChildren())
        collectButtons(child, middles);
}

} // namespace

Monkey::Monkey(GameDriver& driver) : m_driver(driver), m_random(static_cast<unsigned>(Clock::nowMs())) {}

void Monkey::play(int frames)
{
    const int last = m_driver.frame() + frames;
    while (m_driver.frame() + kLongestAction < last) {
        act();
        // Often at once, to land inside the short windows in which screens change.
        m_driver.step(roll(3) == 0 ? 0 : roll(20));
        m_driver.takeHostCalls();
    }
    m_driver.step(last - m_driver.frame());
}

void Monkey::act()
{
    const int percent = roll(100);
    if (percent < 45)
        m_driver.tap(someButton());
    else if (percent < 55)
        m_driver.tap(anywhere());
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
    collectButtons(Director::instance().runningScene(), middles);
    return middles.empty() ? anywhere() : middles[roll(static_cast<int>(middles.size()))];
}

void Monkey::drag()
{
    const Point from = anywhere();
    const Point to = anywhere();
    const int frames = 1 + roll(30);
    m_driver.touchDown(from);
    for (int i = 1; i <= frames; ++i) {
        m_driver.step();
        m_driver.touchMove(from + (to - from) * i / frames);
    }
    if (roll(20) == 0)
        leaveAndReturn();
    m_driver.touchUp(to);
}

void Monkey::leaveAndReturn()
{
    m_driver.enterBackground();
    m_driver.step(roll(5));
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
    constexpr GameDriver::Payments kAnswers[] = {Accept, Decline, Decline, Hold};
    m_driver.setPayments(kAnswers[roll(std::size(kAnswers))]);
}
