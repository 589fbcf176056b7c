/*
 * Drives the scene manager through whole frames and checks which state is current, what input
 * reaches it, and what the host and the music are told. Most tests enter a Probe, which records
 * its touches, keys and cycles, and then read those records after a number of steps. The counts of
 * steps matter, since touches are dropped for a short while after each switch.
 */
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "gamedata/client/HeronData.h"
#include "services/sound/NSound.h"
#include "support/GameFixture.h"
#include "ui/input/XTouchEvent.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

// A state that counts what reaches it.
class Probe : public GSLayer {
public:
    static Probe* create() { return make<Probe>(); }

    void onEnter() override
    {
        GSLayer::onEnter();
        // Asks for the next switch while the manager is still entering this state.
        if (successor)
            SceneManager::getInstance()->replaceGameState(kStateTest, successor);
    }
    void cycle(float) override { ++cycles; }
    bool handleEvent(XTouchEvent* event) override
    {
        touches.push_back(event->getAction());
        return true;
    }
    bool handleKeyClicked(kKeyCode) override
    {
        ++keys;
        return takesKeys;
    }

    Ref<GSLayer> successor;
    std::vector<kTouchEventAction> touches;
    int cycles = 0;
    int keys = 0;
    bool takesKeys = false;
};

class Switching : public GameFixture {
protected:
    static SceneManager& manager() { return *SceneManager::getInstance(); }
    static Ref<Probe> enterProbe()
    {
        Probe* probe = Probe::create();
        manager().replaceGameState(kStateTest, probe);
        return probe;
    }
};

} // namespace

TEST_F(Switching, DropsTouchesButNotKeysForATenthOfASecond)
{
    const Ref<Probe> probe = enterProbe();
    step(5);
    touchDown({100, 100});
    pressMenu();
    step(1);
    touchUp({100, 100});

    // The finger went down five steps after the switch and was lifted after six, so only the lift
    // gets through. The menu key, pressed in the same locked time, still arrives.
    EXPECT_EQ(probe->touches, std::vector{kTouchEnded});
    EXPECT_EQ(probe->keys, 1);
}

TEST_F(Switching, OnlyAnUntakenBackKeyAsksTheHostToExit)
{
    const Ref<Probe> probe = enterProbe();
    pressMenu();
    probe->takesKeys = true;
    pressBack();
    // Covers both harmless cases: a menu key that nobody takes, and a back key that the state
    // takes.
    EXPECT_THAT(takeHostCalls(), Not(Contains("exit")));

    probe->takesKeys = false;
    pressBack();
    EXPECT_THAT(takeHostCalls(), Contains("exit"));
}

TEST_F(Switching, ASwitchAskedForDuringASwitchComesAfterIt)
{
    const Ref<Probe> first = Probe::create();
    const Ref<Probe> last = Probe::create();
    first->successor = last.get();
    manager().replaceGameState(kStateTest, first);
    step();

    EXPECT_EQ(manager().getGameState(), last);
    EXPECT_EQ(first->getParent(), nullptr);
    // Only the test's own reference is left, so the manager has let go of the state it passed
    // through.
    EXPECT_EQ(first->referenceCount(), 1);
    // The last state gets its first cycle in the same step as both switches, and just one.
    EXPECT_EQ(last->cycles, 1);
}

TEST_F(Switching, EverySwitchAsksForTheMenuMusicOnceTheTitleHasShown)
{
    enterProbe();
    EXPECT_EQ(Audio::currentMusic(), "");
    manager().replaceGameState(kStateTitle);
    EXPECT_EQ(Audio::currentMusic(), kMusicMenu);

    // Other music is put on first, so that the switch has something to replace.
    HeronData::sharedData()->sound()->playBackgroundMusic(kMusicBoss);
    enterProbe();
    EXPECT_EQ(Audio::currentMusic(), kMusicMenu);
}

TEST_F(Switching, AnUnknownIdLeavesOnlyTheOverlays)
{
    manager().replaceGameState(kStateNone);
    EXPECT_THAT(takeHostCalls(), Contains("alert 切换界面错误 index is null"));
    manager().replaceGameState(10);
    step(10);
    // With no current state, frames and touches must still pass without harm.
    tap({100, 100});
    EXPECT_EQ(manager().getGameState(), nullptr);
}

TEST_F(Switching, AFadeSwitchesBehindItsCoverAndUnlocksAfterIt)
{
    enterProbe();
    const Ref<Probe> next = Probe::create();
    manager().replaceGameState(kStateTest, SceneManager::kReplaceThroughWhite, {}, next);
    step(35);
    // After 35 steps the cover is fully white while the old state is still current.
    EXPECT_NE(manager().getGameState(), next);
    EXPECT_EQ(pixel({240, 400}).g, 255);
    step(30);
    EXPECT_EQ(manager().getGameState(), next);
    tap({100, 100});
    // At 65 steps the new state is in place but still locked, so the tap is lost. Ten steps later
    // both halves of a tap arrive, and the white has gone.
    EXPECT_TRUE(next->touches.empty());
    step(10);
    tap({400, 100});
    EXPECT_EQ(next->touches.size(), 2u);
    EXPECT_EQ(pixel({240, 700}).g, 0);
}

TEST_F(Switching, NothingAdvancesInTheBackgroundAndAHeldFingerIsCancelled)
{
    const Ref<Probe> probe = enterProbe();
    step(10);
    touchDown({100, 100});
    enterBackground();
    step(10);
    // The ten steps in the background add nothing to the ten before them, and one step after the
    // return adds exactly one, so no time is made up.
    EXPECT_EQ(probe->cycles, 10);
    EXPECT_EQ(probe->touches, (std::vector{kTouchBegan, kTouchCancelled}));
    enterForeground();
    step();
    EXPECT_EQ(probe->cycles, 11);
}

TEST_F(Switching, ANewSurfaceKeepsTheGameAndTellsTheLabels)
{
    const Ref<Probe> probe = enterProbe();
    int told = 0;
    Notifications::instance().addObserver(&told, "event_come_to_foreground", [&](Object*) { ++told; });
    newSurface();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(manager().getGameState(), probe);
}

TEST_F(Switching, ConfirmingTheQuitBoxEndsTheDirector)
{
    enterProbe();
    // Called for its effect: it brings up the quit box, which is given 20 steps before the tap.
    Utilities::getInstance()->isQuit();
    step(20);
    tap({240 - 99, 427 - 115});
    EXPECT_TRUE(stepUntil([] { return Director::instance().hasEnded(); }, 30));
}
