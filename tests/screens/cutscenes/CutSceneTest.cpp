/*
 * Plays the opening and the ending through the real screens and checks what they store, what they
 * show and which screen follows.
 */
#include "battle/scene/GS_Game.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/MenuFixture.h"

using namespace engine;

namespace {

constexpr Point kAnywhere{100, 500};
// At sixty frames a second this gives each awaited change of the opening fifteen seconds.
constexpr int kFilmFrames = 900;

class CutSceneTest : public MenuFixture {
protected:
    static bool isStored(const char* key) { return UserDefaultUtil::getInstance()->loadBoolData(key); }
};

TEST_F(CutSceneTest, TheOpeningShowsItsCaptionsAndHandsOverToTheBattleBuiltInAdvance)
{
    scenes().createTempFightScene();
    // Holding the prepared battle lets the last line check that this very object is entered and
    // not a new one.
    const Ref<GS_Game> built = scenes().getTempFightScene();
    enter(kStateOpening);
    EXPECT_TRUE(isStored(IPersistenceConst::USER_PLAYED_CG_KEY));

    const auto first = [] { return shows("战争就是血与铁的较量……"); };
    const auto second = [] { return shows(" 我们正在创造历史。"); };
    ASSERT_TRUE(stepUntil(first, kFilmFrames));
    EXPECT_FALSE(second());
    ASSERT_TRUE(stepUntil([&] { return first() && second(); }, kFilmFrames));
    ASSERT_TRUE(stepUntil([&] { return !first() && !second(); }, kFilmFrames));
    EXPECT_EQ(state(), kStateOpening);
    ASSERT_TRUE(stepUntil([] { return state() == kStateBattle; }, kFilmFrames));
    EXPECT_EQ(battle(), built.get());
}

TEST_F(CutSceneTest, ASkippedOpeningLoadsABattleWhenNoneWasBuilt)
{
    enter(kStateOpening);
    press(kAnywhere);
    press(kAnywhere);
    ASSERT_TRUE(stepUntil([] { return state() == kStateBattle; }, kSettleFrames));
    // The battle state can begin before the loading is done, so the plane is awaited separately.
    EXPECT_TRUE(stepUntil([&] { return battle()->getPlane() != nullptr; }));
}

TEST_F(CutSceneTest, TheEndingIsStoredAtOnceAndCannotBeShortened)
{
    // Taken before entering, so the frames of the change count: 6.74 seconds is about 404 frames,
    // give or take 12, in spite of the press.
    const int start = frame();
    enter(kStateEnding);
    EXPECT_TRUE(isStored(IPersistenceConst::USER_IS_GAME_PASS));
    press(kAnywhere);
    EXPECT_TRUE(stepUntil([] { return shows("我代表星际联盟向你的勇猛顽强致敬!"); }));
    ASSERT_TRUE(stepUntil([] { return state() == kStateHangar; }));
    EXPECT_NEAR((frame() - start) / 60.0, 6.74, 0.2);
}

} // namespace
