/*
 * Drives buttons through an XButtonGroup with synthetic touches and checks what the listener
 * hears. A test adds buttons with join(), sends touches straight to the group with send(), and
 * then calls step(), because a press is reported on an update and not during the touch itself. The
 * fixture is the listener: it collects the sources in `reported` and can run a hook while a report
 * is being delivered.
 */
#include "support/WidgetFixture.h"
#include "ui/input/XActionEvent.h"
#include "ui/spare/XMultiTouchButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace {

// An area made by addArea() starts at 100, 100 and is 50 wide and high, so 120, 120 hits it and
// 300, 300 misses it.
constexpr Point kInside{120, 120};
constexpr Point kOutside{300, 300};

class ButtonTest : public WidgetFixture, public XActionListener {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        group = XButtonGroup::create(this);
    }

    XButton* join(XButton* button)
    {
        // The scene makes the button part of the drawn tree, while the group passes touches to it;
        // a button needs both here.
        button->setSoundOn(false);
        scene()->addChild(button);
        group->addButton(button);
        return button;
    }
    XButton* addArea() { return join(XButton::create(100, 100, 50, 50)); }
    bool send(kTouchEventAction action, Point location)
    {
        return group->handleEvent(touch(action, location));
    }

    void actionPerformed(XActionEvent* event) override
    {
        // The source is recorded before the hook runs, so a hook that lets go of the group still
        // leaves this report counted.
        reported.push_back(event->getSource());
        // Calling an empty std::function would throw, and most tests set no hook.
        if (onAction)
            onAction();
    }

    Ref<XButtonGroup> group;
    std::vector<Object*> reported;
    std::function<void()> onAction;
};

TEST_F(ButtonTest, APressGoesToTheFirstButtonAndIsReportedOnceOnTheNextUpdate)
{
    XButton* first = addArea();
    XButton* second = addArea();
    EXPECT_TRUE(send(kTouchBegan, kInside));
    EXPECT_TRUE(send(kTouchMoved, kInside));
    EXPECT_EQ(second->getStatus(), kButtonNormal);
    EXPECT_TRUE(send(kTouchEnded, kInside));
    EXPECT_TRUE(reported.empty());

    // Three updates rather than one, to show that the report is not repeated.
    step(3);
    EXPECT_EQ(reported, std::vector<Object*>{first});
    EXPECT_EQ(first->getStatus(), kButtonNormal);
}

TEST_F(ButtonTest, AFingerThatLeavesOrComesFromOutsidePressesNothing)
{
    addArea();
    // The first finger starts on the button, leaves and comes back; the second starts outside and
    // moves in. Neither may take hold of the button on its return or entry.
    for (const Point start : {kInside, kOutside}) {
        send(kTouchBegan, start);
        EXPECT_FALSE(send(kTouchMoved, kOutside));
        EXPECT_FALSE(send(kTouchMoved, kInside));
        EXPECT_FALSE(send(kTouchEnded, kInside));
        step();
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(ButtonTest, DisabledAndHiddenButtonsTakeNoTouch)
{
    XButton* button = addArea();
    button->setStatus(kButtonDisabled);
    button->setPosition(100, 100);
    EXPECT_FALSE(send(kTouchBegan, kInside));
    button->setStatus(kButtonNormal);
    // Here the button itself stays visible and enabled; hiding its parent is enough to keep
    // touches from it.
    scene()->setVisible(false);
    EXPECT_FALSE(send(kTouchBegan, kInside));
}

TEST_F(ButtonTest, AStripButtonShowsItsHalvesByStatus)
{
    XButton* button = join(XButton::createTileButton(picture("strip.png", 100, 80)));
    button->setPosition(kInside);
    // The strip is 100 by 80 and holds two halves of 40 above each other, so the touch area is one
    // half, centred on the position.
    EXPECT_EQ(button->getTouchRect(), Rect(-50, -20, 100, 40));
    EXPECT_EQ(colorAt(kInside), kRed);
    send(kTouchBegan, kInside);
    EXPECT_EQ(colorAt(kInside), kGreen);
    button->setStatus(kButtonDisabled);
    EXPECT_EQ(colorAt(kInside), (Color{0, 120, 0}));
    button->setOpacity(0);
    EXPECT_EQ(colorAt(kInside), kBlack);

    EXPECT_EQ(XButton::createTileButton("missing.png"), nullptr);
    EXPECT_EQ(XButton::createWithHighlight("missing.png"), nullptr);
}

TEST_F(ButtonTest, AButtonThatIsCarriedAwayDropsItsPressAndRaisesItsCaption)
{
    Node* caption = add(Node::create());
    XButton* button = join(XButton::createTileButton(picture("strip.png", 100, 80), caption, 3, 3));
    button->setPosition(kInside);
    send(kTouchBegan, kInside);
    step();
    EXPECT_EQ(caption->getPositionY(), -3);

    // Moving the scene shifts the button without touching its own position, and that alone must
    // cancel the press.
    scene()->setPositionY(1);
    step();
    EXPECT_EQ(button->getStatus(), kButtonNormal);
    EXPECT_EQ(caption->getPositionY(), 0);
}

TEST_F(ButtonTest, AGroupThatItsListenerLetsGoOfReportsNoMore)
{
    XButton* buttons[] = {addArea(), addArea()};
    step();
    // Both buttons are due in the same update. The hook drops the group during the first report,
    // so the second must not follow even though two updates run.
    for (XButton* button : buttons)
        button->setStatus(kButtonActivated);
    onAction = [this] { group = nullptr; };
    step(2);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ButtonTest, AHeldButtonRepeatsFasterAndFaster)
{
    addArea()->setupHoldListening(0.09f, 0.49f, 2, this);
    send(kTouchBegan, kInside);
    step(30);
    EXPECT_EQ(reported.size(), 1u);
    // The first 30 updates bring one report and the next 30 bring three more, with the finger held
    // down all the time.
    step(18 + 6 + 6);
    EXPECT_EQ(reported.size(), 4u);
}

TEST_F(ButtonTest, AMultiTouchButtonIsFedByTheEngine)
{
    XButton* button = join(XMultiTouchButton::create(100, 100, 50, 50));
    step();
    // The touch goes through the engine's own dispatch, not through send(), so the group's
    // handleEvent() is not called from here.
    tap(kInside);
    EXPECT_EQ(reported, std::vector<Object*>{button});
}

} // namespace
