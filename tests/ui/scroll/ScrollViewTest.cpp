/*
 * Drives a scroll view with made-up touches and reads off where its container comes to rest. The
 * view covers y 100 to 700, and the container may go from -2000 to 0. dragFrom() leaves the finger
 * down, so that a test can choose its own release, and settle() then waits for the idle state.
 */
#include "support/WidgetFixture.h"
#include "ui/scroll/XScrollView.h"

using namespace engine;

namespace {

constexpr Point kStart{240, 400};

class ScrollViewTest : public WidgetFixture, public XScrollViewDelegate {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        view = add(XScrollView::create(nullptr, {0, 100, 480, 600}));
        view->setDelegate(this);
        view->setScrollRange(0, 0, -2000, 0);
    }

    float position() const { return view->getContainer()->getPositionY(); }
    void send(kTouchEventAction action, float dy) { view->handleEvent(touch(action, kStart + Point(0, dy))); }
    // Leaves the finger down and the container at rest.
    void dragFrom(float start, float dy)
    {
        view->getContainer()->setPositionY(start);
        send(kTouchBegan, 0);
        send(kTouchMoved, dy);
        step(10);
    }
    void settle()
    {
        ASSERT_TRUE(stepUntil([this] { return view->getState() == kScrollIdle; }));
    }

    void scrollViewDidScroll(XScrollView*) override {}
    void scrollViewDidStopScroll(XScrollView*) override { ++stops; }

    XScrollView* view = nullptr;
    int stops = 0;
};

TEST_F(ScrollViewTest, OnlyADragPastTheThresholdThatBeganInsideScrolls)
{
    dragFrom(-500, 19);
    send(kTouchEnded, 19);
    EXPECT_EQ(position(), -500);
    EXPECT_EQ(stops, 2);

    // y 750 is outside the view, so even the long move back inside must not scroll.
    send(kTouchBegan, 350);
    send(kTouchMoved, 0);
    step(10);
    EXPECT_EQ(position(), -500);

    // Once past the threshold the whole drag counts, not just the part beyond it: -500 + 21.
    dragFrom(-500, 21);
    EXPECT_NEAR(position(), -479, 0.01);
}

TEST_F(ScrollViewTest, ItGivesWayPastItsEndAndSpringsBack)
{
    dragFrom(-2000, -100);
    EXPECT_NEAR(position(), -2087.5, 0.01);
    send(kTouchEnded, -100);
    step(10);
    EXPECT_NEAR(position(), -2000, 0.01);

    view->setAllowOutOfRange(false);
    dragFrom(-2000, -100);
    EXPECT_EQ(position(), -2000);
}

TEST_F(ScrollViewTest, AFlingIsLimitedToTheMaximumSpeed)
{
    dragFrom(-100, -50);
    send(kTouchMoved, -50);
    // 100 points in no time would be a speed without bounds, so the limit applies. The numbers fit
    // 1500 points per second and a steady braking of 1000 per second squared: 1500 x 1500 / 2000 =
    // 1125 points in 1.5 s, which is 90 frames, so after 89 the container still moves.
    send(kTouchEnded, -150);
    step(89);
    EXPECT_EQ(view->getState(), kScrollInertia);
    settle();
    EXPECT_NEAR(position(), -150 - 1125, 0.01);
}

TEST_F(ScrollViewTest, AReleaseOnTheLastMoveTakesItsSpeedFromTheMoveBefore)
{
    dragFrom(-1000, 50);
    step(20);
    send(kTouchMoved, 60);
    step(6);
    send(kTouchMoved, 110);
    const float releasedAt = position();
    // The release comes at the place of the last move, so that pair alone would give a speed of 0.
    send(kTouchEnded, 110);
    settle();
    // 50 points in 0.1 s.
    EXPECT_NEAR(position() - releasedAt, 125, 5);
}

TEST_F(ScrollViewTest, AFlingPastTheEndBouncesBackOntoIt)
{
    dragFrom(-700, 50);
    send(kTouchMoved, 50);
    send(kTouchEnded, 150);
    ASSERT_TRUE(stepUntil([this] { return view->getState() == kScrollToTarget; }));
    EXPECT_GT(position(), 50);
    settle();
    EXPECT_NEAR(position(), 0, 1);
}

TEST_F(ScrollViewTest, WithCellsItSnapsByTheLengthOfTheDrag)
{
    view->setCellSize(100);
    // More than half a cell goes on to the next one: -260 rests at -300, but -240 returns to -200.
    for (const auto& [drag, rest] : {std::pair{-60, -300}, {-40, -200}, {60, -100}}) {
        dragFrom(-200, drag);
        send(kTouchEnded, drag);
        step(3);
        EXPECT_NEAR(position(), rest, 0.01) << drag;
    }
}

TEST_F(ScrollViewTest, CrossedLimitsGiveOnePlaceOfRest)
{
    // The lower limit 30 is above the upper limit 0, and the lower one wins.
    view->setScrollRange(0, 0, 30, 0);
    for (const float drag : {100, -100, 0}) {
        dragFrom(position(), drag);
        send(kTouchEnded, drag);
        settle();
        EXPECT_NEAR(position(), 30, 1) << drag;
    }
}

TEST_F(ScrollViewTest, ItClipsItsItemsAndHidesThoseOutOfView)
{
    XSprite* item = XSprite::create(picture("item.png", 40, 40));
    item->setPosition(240, 700);
    view->getContainer()->addChild(item);
    EXPECT_EQ(colorAt({240, 690}), kGreen);
    EXPECT_EQ(colorAt({240, 710}), kBlack);
    // The item reaches 20 points above its middle: 700 - 621 + 20 = 99 is just below the view's
    // edge at 100, and two points more bring it back in.
    view->setContainerPosition({0, -621});
    EXPECT_FALSE(item->isVisible());
    view->setContainerPosition({0, -619});
    EXPECT_TRUE(item->isVisible());
}

} // namespace
