/*
 * Checks the node tree, layers, touch input and notifications by their visible effects. Drawing
 * and teardown are recorded by nodes that append to a string owned by the test, and placement is
 * checked by converting points between local and world space. View and Input are shared instances,
 * so the tests that depend on them set the sizes they need and take their listeners out again.
 */
#include "engine/core/Notifications.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes what happens to it into a shared diary.
class Witness : public Node {
public:
    Witness(std::string& diary, char name) : m_diary(diary), m_name(name) {}

    void draw(const Transform&) override { m_diary += m_name; }
    void onExit() override
    {
        Node::onExit();
        m_diary += "exit ";
        // Asks for removal while a removal is already under way. This nested call must not start a
        // second exit or cleanup.
        removeFromParent();
    }
    void cleanup() override
    {
        Node::cleanup();
        m_diary += "cleanup ";
    }

private:
    // Held by reference, so the string must outlive the node's last callback.
    std::string& m_diary;
    char m_name;
};

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

} // namespace

TEST(Node, DrawsByZOrderThenByArrival)
{
    std::string diary;
    Node* parent = pooled<Witness>(diary, 'P');
    const std::pair<char, int> children[] = {{'a', 1}, {'b', -1}, {'c', 0}, {'d', 1}, {'e', 0}, {'f', 1}};
    for (const auto& [name, z] : children)
        parent->addChild(pooled<Witness>(diary, name), z, name);
    parent->visit({});
    // Children below zero come before the parent itself: b at -1, then P, then c and e at 0, then
    // a, d and f at 1, each group in order of arrival.
    EXPECT_EQ(diary, "bPceadf");

    parent->removeChildByTag('d');
    // A changed z-order counts as a new arrival, so c ends up behind a and f, which were at 1
    // before it.
    parent->getChildByTag('c')->setZOrder(1);
    parent->addChild(pooled<Witness>(diary, 'g'), 0);
    parent->getChildByTag('e')->setVisible(false);
    diary.clear();
    parent->visit({});
    EXPECT_EQ(diary, "bPgafc");
}

TEST(Node, RemovalRunsExitThenCleanupOnce)
{
    std::string diary;
    Node* stage = Node::create();
    // The stage has to be running first, so that a child added to it enters at once and has
    // something to exit from.
    stage->onEnter();
    Node* child = pooled<Witness>(diary, 'a');
    stage->addChild(child);
    EXPECT_TRUE(child->isRunning());

    child->removeFromParent();
    // The child is already gone, so this second removal must add nothing to the diary.
    stage->removeChild(child);
    EXPECT_EQ(diary, "exit cleanup ");
    EXPECT_EQ(stage->getChildCount(), 0);
}

TEST(Node, TurnsClockwiseAndScalesAboutItsAnchor)
{
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize({20, 10});
    child->setAnchorPoint(kAnchorCenter);
    child->setRotation(90);
    // In numbers: (20, 5) lies (10, 0) from the anchor at (10, 5), scaling makes that (-20, 0),
    // the clockwise quarter turn (0, 20), and the parent's position (100, 220).
    child->setScaleX(-2);

    // The middle of the right edge is mirrored to the left, and then turned to the top.
    expectNear(child->toWorldSpace({20, 5}), {100, 220});
    expectNear(child->toNodeSpace({100, 220}), {20, 5});
}

TEST(Layer, IsPlacedByItsCornerAndScalesAboutItsCentre)
{
    View::instance().setDesignSize({480, 800});
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    expectNear(layer->toWorldSpace({}), {10, 20});
    layer->setScale(0.5f);
    // (240, 400) is the centre of the 480 by 800 layer, so it stays at (10 + 240, 20 + 400)
    // whatever the scale.
    expectNear(layer->toWorldSpace({240, 400}), {250, 420});
}

TEST(Input, FollowsEachFingerThroughTheLetterbox)
{
    struct Listener : InputListener {
        bool onTouch(Touch* touch, TouchPhase phase) override
        {
            phases.push_back(phase);
            last = touch->getLocation();
            return takes;
        }
        bool takes = false;
        std::vector<TouchPhase> phases;
        Point last;
    } first, second;
    View::instance().setFrameSize({1200, 1600});
    View::instance().setDesignSize({480, 800});
    Input& input = Input::instance();
    input.addListener(&second, 0);
    input.addListener(&first, -1);

    // This finger has not begun a touch, so neither listener hears of the move.
    input.injectTouch(TouchPhase::Moved, 7, {});
    input.injectTouch(TouchPhase::Began, 7, {140, 100});
    // The scale is min(1200 / 480, 1600 / 800) = 2, which leaves bars of (1200 - 960) / 2 = 120 at
    // the sides. So x is (140 - 120) / 2 = 10, and y, counted from the bottom, is 800 - 100 / 2 =
    // 750.
    expectNear(second.last, {10, 750});
    // The listener with priority -1 is asked first; once it takes the touch, the cancellation no
    // longer reaches the second. The finger is then forgotten, and its end is ignored.
    first.takes = true;
    input.cancelTouches();
    input.injectTouch(TouchPhase::Ended, 7, {});

    EXPECT_EQ(first.phases, (std::vector{TouchPhase::Began, TouchPhase::Cancelled}));
    EXPECT_EQ(second.phases, std::vector{TouchPhase::Began});
    // The listeners are locals, and the shared input must not keep pointers to them after the
    // test.
    input.removeListener(&first);
    input.removeListener(&second);
}

TEST(Notifications, CountARepeatedRegistrationOnceAndLetObserversLeaveDuringDelivery)
{
    Notifications notifications;
    std::string calls;
    // Observers are told apart by address, so the equal values of `a` and `b` do not matter.
    const int a = 0;
    const int b = 0;
    for (int i = 0; i < 2; ++i) {
        notifications.addObserver(&a, "news", [&](Object*) {
            calls += 'a';
            // Removes an observer whose turn in this same delivery is still to come, and then the
            // one now running. The second post therefore finds nobody and returns false.
            notifications.removeObserver(&b);
            notifications.removeObserver(&a, "news");
        });
    }
    notifications.addObserver(&b, "news", [&](Object*) { calls += 'b'; });

    EXPECT_TRUE(notifications.post("news"));
    EXPECT_FALSE(notifications.post("news"));
    EXPECT_EQ(calls, "a");
}
