/*
 * Checks when scheduled calls, per-frame updates and actions run, and what happens when they
 * change the schedule or the scene from within. Time passes only in runFrames, which moves the
 * actions, then the scheduler, and then drains the object pool, at 60 frames a second. The tests
 * put Counter nodes on a stage that has already been entered, let a number of frames pass and
 * compare the calls or the node's state with the arithmetic.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Counter : public Node {
public:
    void count() { ++calls; }
    // Schedules itself again from inside its own call, which the scheduler must allow, and stops
    // at the third call.
    void countAndGoAgain()
    {
        if (++calls < 3)
            scheduleOnce(&Counter::countAndGoAgain, 0);
    }
    void update(float) override { onUpdate(); }

    int calls = 0;
    std::function<void()> onUpdate;
};

class Timing : public testing::Test {
protected:
    Timing() { m_stage->onEnter(); }
    ~Timing() override
    {
        // The cleanup comes before the drain, so that what the stage's schedules and actions let
        // go can be freed with the rest of the pool.
        m_stage->cleanup();
        Object::drainPool();
    }

    Counter* addCounter()
    {
        auto* counter = pooled<Counter>();
        m_stage->addChild(counter);
        return counter;
    }

    static void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Node::stepAllActions(1.0f / 60);
            Scheduler::instance().tick(1.0f / 60);
            // Draining after every frame means that a pooled object which nothing else holds does
            // not outlive the frame.
            Object::drainPool();
        }
    }

    Ref<Node> m_stage = Node::create();
};

} // namespace

TEST_F(Timing, UpdatesRunByPriorityAndMayChangeTheSchedule)
{
    std::string order;
    Counter* late = addCounter();
    Counter* early = addCounter();
    Counter* added = addCounter();
    added->onUpdate = [&] { order += 'a'; };
    late->onUpdate = [&] {
        late->removeFromParent();
        added->scheduleUpdate(-5);
        order += 'l';
    };
    early->onUpdate = [&] { order += 'e'; };
    late->scheduleUpdate();
    early->scheduleUpdate(-1);

    runFrames(2);
    // In the first frame the early node runs at -1 and the late one at 0. The late one adds an
    // update at -5, whose turn has passed, so it waits. The second frame runs 'a' and then 'e',
    // and the removed node no longer takes part.
    EXPECT_EQ(order, "elae");
}

TEST_F(Timing, APendingCallIsNeitherDoubledNorRestarted)
{
    Counter* counter = addCounter();
    counter->scheduleOnce(&Counter::count, 0.5f);
    runFrames(20);
    // After 20 of 30 frames the call is asked for again. It still comes at frame 30, where a
    // restart would put it at frame 50. The last 60 frames would reveal a second call.
    counter->scheduleOnce(&Counter::count, 0.5f);
    runFrames(9);
    EXPECT_EQ(counter->calls, 0);
    runFrames(1);
    EXPECT_EQ(counter->calls, 1);
    runFrames(60);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(Timing, CallsRepeatAndMayScheduleThemselvesAnew)
{
    Counter* repeating = addCounter();
    Counter* renewing = addCounter();
    // The 2 counts repeats after the first call, which makes three calls in all.
    repeating->schedule(&Counter::count, 0.1f, 2);
    renewing->scheduleOnce(&Counter::countAndGoAgain, 0);
    runFrames(1);
    // A delay of 0 means once in the next frame. A call that renews itself must wait for the frame
    // after, and not run three times in one.
    EXPECT_EQ(renewing->calls, 1);
    runFrames(60);
    EXPECT_EQ(repeating->calls, 3);
    EXPECT_EQ(renewing->calls, 3);
}

TEST_F(Timing, AnOffStageNodeIsHeldAndWaits)
{
    auto* counter = pooled<Counter>();
    // Nothing but the pending call and the action can keep this node alive once the pool is
    // drained. Their time does not start until the node is on the stage, after which 6 frames make
    // up the full 0.1 seconds.
    counter->scheduleOnce(&Counter::count, 0.1f);
    counter->runAction(act::moveBy(0.1f, {6, 0}));
    runFrames(30);
    EXPECT_EQ(counter->calls, 0);
    EXPECT_EQ(counter->getPositionX(), 0);

    m_stage->addChild(counter);
    runFrames(6);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->getPositionX(), 6);
}

TEST_F(Timing, ComposedActionsKeepTheirTimes)
{
    Counter* node = addCounter();
    node->runAction(act::sequence({
        act::parallel({act::easeIn(act::moveTo(1, {100, 0}), 2), act::fadeOut(0.5f)}),
        act::repeat(act::sequence({act::rotateBy(0.25f, 10), act::call([node] { node->count(); })}), 4),
        act::hide(),
    }));
    // At half a second the eased move has covered 0.5 squared, or a quarter, of its 100. The
    // parallel part lasts as long as its longer member, so the turns start at 1 second and come
    // every quarter of a second: two by 1.5 seconds and four by 2.
    runFrames(30);
    EXPECT_NEAR(node->getPositionX(), 25, 0.01);
    EXPECT_EQ(node->getOpacity(), 0);
    runFrames(60);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->calls, 2);
    runFrames(30);
    EXPECT_NEAR(node->getRotation(), 40, 0.01);
    EXPECT_EQ(node->calls, 4);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Timing, AnEndlessSpinKeepsItsSpeedAcrossRounds)
{
    Counter* node = addCounter();
    node->runAction(act::forever(act::rotateBy(0.07f, 7)));
    runFrames(120);
    // A round of 0.07 seconds is 4.2 frames, so it ends between frames. At 100 degrees a second, 2
    // seconds make 200. If each round dropped the time left over, it would take 5 frames, and 24
    // rounds would reach only 168.
    EXPECT_NEAR(node->getRotation(), 200, 0.1);
}

// The removal must stop the sequence at once, so the call after it never runs. The count of live
// objects has to return to its start, which shows that neither the node nor its actions are left
// behind.
TEST_F(Timing, ACallBackMayRemoveItsOwnNode)
{
    Object::drainPool();
    const int before = Object::liveCount();
    Counter* node = addCounter();
    bool wentOn = false;
    node->runAction(
        act::forever(act::sequence({act::delay(0.05f), act::call([node] { node->removeFromParent(); }),
                                    act::call([&] { wentOn = true; })})));
    runFrames(5);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(Object::liveCount(), before);
}
