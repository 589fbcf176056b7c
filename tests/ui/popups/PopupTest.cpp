/*
 * Opens popups and message boxes over an empty scene and checks who takes the touches, and when
 * and how often the opener hears of a closing. Each fixture is itself the delegate and writes down
 * what it is told. The popups share one registry, while a message box is tested by itself through
 * touches, keys and frames.
 */
#include "engine/core/Notifications.h"
#include "support/WidgetFixture.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/PopupUILayer.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/popups/UIEvent.h"

using namespace engine;

namespace {

class PopupTest : public WidgetFixture, public PopupUIDelegate {
protected:
    PopupUILayer* open(IUIConst::PopUpUIId id)
    {
        PopupUILayer* popup = PopupUILayer::create(this);
        popup->show(id);
        return popup;
    }
    static bool takesTouches(PopupUILayer* popup) { return popup->handleEvent(touch(kTouchBegan, {})); }
    static PopupUIManager& registry() { return *PopupUIManager::getInstance(); }

    // The count is taken during the call, so it includes the closing popup if that is still
    // registered. The callback is cleared before it runs, since it may close another popup and so
    // lead back here.
    void onPopupUIClose() override
    {
        openAtClose.push_back(registry().getUICount());
        if (onClose)
            std::exchange(onClose, nullptr)();
    }

    std::vector<int> openAtClose;
    std::function<void()> onClose;
};

TEST_F(PopupTest, OnlyTheTopmostTakesTouchesAndItsOpenerIsToldOnceWhileItIsStillRegistered)
{
    PopupUILayer* lower = open(IUIConst::kPopUpAccount);
    PopupUILayer* upper = open(IUIConst::kPopUpReward);
    EXPECT_FALSE(takesTouches(lower));
    EXPECT_TRUE(takesTouches(upper));

    upper->close();
    upper->close();
    // One entry for two calls of close(), and the 2 says that the upper popup was still registered
    // at that moment.
    EXPECT_EQ(openAtClose, std::vector{2});
    EXPECT_TRUE(takesTouches(lower));

    // Taking a popup off its parent unregisters it but tells nobody.
    lower->removeFromParent();
    EXPECT_TRUE(registry().isEmptyOfArray());
    EXPECT_EQ(openAtClose.size(), 1u);
}

TEST_F(PopupTest, ClosingByIdClosesAllOfThatIdAndNoOther)
{
    open(IUIConst::kPopUpDailyGift);
    PopupUILayer* other = open(IUIConst::kPopUpReward);
    open(IUIConst::kPopUpHangarService);
    // The popup opened as kPopUpHangarService has to go too, so both names must stand for one id.
    registry().closeUIByUIId(IUIConst::kPopUpDailyGift);
    ASSERT_EQ(registry().getUICount(), 1);
    EXPECT_EQ(registry().getLastUI()->getLayer(), other);
    EXPECT_EQ(openAtClose, (std::vector{3, 2}));
}

TEST_F(PopupTest, ClearingSurvivesADelegateThatClosesAndOpensOthers)
{
    open(IUIConst::kPopUpLottery);
    PopupUILayer* second = open(IUIConst::kPopUpAccount);
    open(IUIConst::kPopUpThirdPlane);
    PopupUILayer* late = nullptr;
    onClose = [&] {
        second->close();
        late = open(IUIConst::kPopUpReward);
    };
    registry().clearAllUI();
    // The three that were open are each told once. A fourth entry would mean that the clearing had
    // also closed the popup opened meanwhile.
    EXPECT_EQ(openAtClose.size(), 3u);
    EXPECT_TRUE(takesTouches(late));
}

TEST(UIEventTest, ItReachesOnlyTheObserverItNames)
{
    std::vector<int> types;
    Notifications::instance().addObserver(
        &types, "GS_Main", [&](Object* event) { types.push_back(static_cast<UIEvent*>(event)->getType()); });
    UIEvent::dispatchEvent("GS_Game", UIEvent::EVENT_TYPE_BUY_HP);
    UIEvent::dispatchEvent("GS_Main", UIEvent::EVENT_TYPE_STRENGTHEN);
    // The observer refers to a local vector, so it must go before the test returns.
    Notifications::instance().removeObserver(&types);
    EXPECT_EQ(types, std::vector{16});
}

class MessageBoxTest : public WidgetFixture, public MessageBoxDelegate {
protected:
    MessageBox* open(kMessageBoxType type, bool animated = true)
    {
        results.clear();
        return add(MessageBox::create("确定吗？", type, this, 7, kAlignCenter, animated));
    }
    void press(MessageBox* box, Point fromCenter)
    {
        step();
        for (const kTouchEventAction action : {kTouchBegan, kTouchEnded})
            EXPECT_TRUE(box->handleEvent(touch(action, Point(240, 400) + fromCenter)));
        step();
    }
    void messageBoxDidClose(MessageBox* box) override { results.push_back(box->getResult()); }

    std::vector<int> results;
};

TEST_F(MessageBoxTest, TheFirstAnswerStandsAndIsToldOnceAfterTheAnimation)
{
    MessageBox* box = open(kMessageBoxTwoButtons);
    press(box, {-99, -115});
    EXPECT_TRUE(box->handleKeyClicked(kKeyBack));
    press(box, {99, -115});
    // About 15 frames after the first answer nothing has been told yet. The key and the other
    // button are taken but must not change the 0.
    step(12);
    EXPECT_TRUE(results.empty());
    step(30);
    EXPECT_EQ(results, std::vector{0});
    EXPECT_TRUE(box->isClosed());
}

TEST_F(MessageBoxTest, TheSingleButtonIsTallerThanItLooksAndTheRestOfTheScreenIsDeaf)
{
    MessageBox* box = open(kMessageBoxOneButton, false);
    press(box, {0, 200});
    EXPECT_TRUE(results.empty());
    // 134 points below the middle, at y 266, still hits the button. Without the animation the
    // result is there by the end of press().
    press(box, {0, -86 - 48});
    EXPECT_EQ(results, std::vector{1});
}

TEST_F(MessageBoxTest, AKeyClosesEveryKindUnlessThatIsSwitchedOff)
{
    for (const kMessageBoxType type : {kMessageBoxText, kMessageBoxOneButton, kMessageBoxTwoButtons}) {
        MessageBox* box = open(type);
        box->setClickClose(false);
        box->handleKeyClicked(kKeyBack);
        step(30);
        EXPECT_TRUE(results.empty());

        box->setClickClose(true);
        // Two keys in a row give one answer, which is 1 even for the kind with two buttons.
        box->handleKeyClicked(kKeyMenu);
        box->handleKeyClicked(kKeyBack);
        step(30);
        EXPECT_EQ(results, std::vector{1}) << type;
    }
}

} // namespace
