/*
 * Checks the title screen: the greeting, the sound switch, the event button and the service pages
 * that lie over the others. Each test starts on the title screen and presses fixed points or
 * swipes, then looks at the labels, the stored settings or the current state. What is decided on
 * entering, such as the greeting, is tested by changing the player and entering again.
 */
#include "app/Utilities.h"
#include "engine/audio/Audio.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/MenuFixture.h"
#include "ui/popups/PopupUIManager.h"

using namespace engine;

namespace {

constexpr Point kStart{240, 161};
constexpr Point kEvent{240, 63};
constexpr Point kSoundSwitch{49, 57};
constexpr Point kService{439, 57};
constexpr Point kCloseService{422, 601};

class MainMenuSceneTest : public MenuFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MenuFixture::SetUp());
        enter(kStateTitle);
    }

    static bool showsPage(const std::string& heading)
    {
        // The search takes in labels that are out of view too, so finding the heading is not
        // enough: it must also stand within 10 of 240, the middle of the 480 wide view.
        const XLabel* label = findLabel(heading, Utilities::getInstance()->getLayer(), Among::All);
        return label && std::abs(label->getToWorldPosition().x - 240) < 10;
    }

    void swipe(float distance)
    {
        touchDown({240, 400});
        touchUp({240 + distance, 400});
    }
};

TEST_F(MainMenuSceneTest, GreetsOnlyANewPlayerWhoHasNotSeenTheOpening)
{
    EXPECT_FALSE(Utilities::getInstance()->isTipDialogShown());
    user().isPlayedCG = false;
    enter(kStateTitle);
    EXPECT_TRUE(shows("欢迎加入星际联盟航母战斗群，你是星河狩猎者" + std::to_string(user().userId),
                      Utilities::getInstance()->getLayer()));
    // The opening is still unseen here, so being no longer new is enough by itself to silence the
    // greeting.
    user().isFirstEnterGame = false;
    enter(kStateTitle);
    EXPECT_FALSE(Utilities::getInstance()->isTipDialogShown());
}

TEST_F(MainMenuSceneTest, TheSoundSwitchTogglesAndIsStored)
{
    for (const bool on : {false, true}) {
        press(kSoundSwitch);
        EXPECT_EQ(UserDefaultUtil::getInstance()->loadBoolData(IPersistenceConst::USER_IS_OPEN_SOUND), on);
        EXPECT_EQ(Audio::musicVolume(), on);
        EXPECT_EQ(Audio::effectsVolume(), on);
    }
}

TEST_F(MainMenuSceneTest, TheEventButtonOnlySaysThatTheEventIsOver)
{
    press(kEvent);
    EXPECT_EQ(state(), kStateTitle);
    EXPECT_TRUE(shows("本轮活动已结束，敬请期待下一轮", Utilities::getInstance()->getLayer()));
}

TEST_F(MainMenuSceneTest, ALongSwipeEitherWayTurnsTheServicePageOnce)
{
    press(kService);
    // The limit lies between 79 and 82, and the pages go round in both directions. There are two
    // of them, so turning twice would lead back to the first and be noticed.
    const std::pair<float, const char*> swipes[] = {
        {-79, "客服信息"}, {-82, "帮助关于"}, {-82, "客服信息"}, {82, "帮助关于"}, {79, "帮助关于"}};
    for (const auto& [distance, page] : swipes) {
        swipe(distance);
        step(2);
        // The second swipe falls two frames later, while the page is still turning, and must not
        // turn it again.
        swipe(distance);
        step(kSettleFrames);
        EXPECT_TRUE(showsPage(page)) << distance;
    }
}

TEST_F(MainMenuSceneTest, TheServicePagesCoverTheButtonsUntilTheyClose)
{
    press(kService);
    press(kStart);
    EXPECT_EQ(state(), kStateTitle);
    press(kCloseService);
    press(kStart);
    EXPECT_EQ(state(), kStateHangar);
}

TEST_F(MainMenuSceneTest, TheServicePagesDoNotOutliveTheScreen)
{
    press(kService);
    // The pop-up manager is shared by all screens, so leaving this one has to empty it.
    ASSERT_FALSE(PopupUIManager::getInstance()->isEmptyOfArray());
    enter(kStateTest);
    EXPECT_TRUE(PopupUIManager::getInstance()->isEmptyOfArray());
}

} // namespace
