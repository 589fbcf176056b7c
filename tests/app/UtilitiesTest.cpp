/*
 * Drives the overlays above the game state, such as message boxes, tips, the loading panel and the
 * news banner, with simulated frames and input. Each test starts on an empty state, asks the
 * overlay singleton or the banner to show something, then counts steps, of which 60 make a second.
 * Results are read from the panel stack, from pixels or from a listener that is called back. The
 * news queue and the dialogue tables belong to shared objects, so tests that need them write their
 * own rows first.
 */
#include "app/Utilities.h"
#include "app/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/MarqueeBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/tables/GameData.h"
#include "support/GameFixture.h"
#include "ui/overlays/Dialogue.h"
#include "ui/overlays/LoadingAnimation.h"
#include "ui/overlays/Marquee.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Writes each call into a shared diary, and takes no input.
class Panel : public PopPanel {
public:
    // The diary is held by reference, so it has to outlive each step and event that reaches the
    // panel.
    Panel(std::string& diary, char name) : m_diary(diary), m_name(name) {}

    void cycle(float) override { note(); }
    bool handleEvent(XTouchEvent*) override { return note(); }
    bool handleKeyClicked(kKeyCode) override { return note(); }

private:
    // The false answer leaves an event unclaimed, so it travels on to the next panel and one touch
    // can write all three letters.
    bool note()
    {
        m_diary += m_name;
        return false;
    }

    std::string& m_diary;
    char m_name;
};

struct Listener : MessageBoxDelegate, DialogueProtocol {
    void messageBoxDidClose(MessageBox* box) override { closedTags.push_back(box->getTag()); }
    void dialogueDidEnd() override { ++dialogueEnds; }

    std::vector<int> closedTags;
    int dialogueEnds = 0;
};

// The game with an empty state in place of the launch screen.
class Overlay : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        SceneManager::getInstance()->replaceGameState(kStateTest, GSLayer::create());
        step(10);
    }

    static Utilities& overlay() { return *Utilities::getInstance(); }
};

} // namespace

TEST_F(Overlay, TouchesGoDownTheStackKeysAndStepsGoUp)
{
    std::string diary;
    for (char name : {'a', 'b', 'c'})
        overlay().addPopPanel(pooled<Panel>(diary, name));
    touchDown({1, 1});
    pressMenu();
    // The front panel is a, the first one added. Closed before the step, it gets no further cycle,
    // so the step writes only bc.
    overlay().getPopPanels().front()->close();
    step();

    EXPECT_EQ(diary, "cba"
                     "abc"
                     "bc");
    EXPECT_EQ(overlay().getPopPanelCount(), 2);
    EXPECT_EQ(overlay().getTopPopPanel(), nullptr) << "it answers only while a message box is open";
}

TEST_F(Overlay, ASecondMessageReplacesTheFirstWithoutTellingItsDelegate)
{
    // One listener serves both boxes, so a close reported for the first would show up as tag 1.
    Listener listener;
    overlay().showMessage("一", &listener, 1);
    overlay().showMessage("二", &listener, 2);
    EXPECT_EQ(overlay().getPopPanelCount(), 1);
    pressBack();
    step(30);
    EXPECT_EQ(listener.closedTags, std::vector{2});
    EXPECT_TRUE(overlay().isAllPopPanelClosed());
}

TEST_F(Overlay, AMessageOutlivesItsDelegate)
{
    auto listener = std::make_unique<Listener>();
    overlay().showMessage("一", listener.get(), 1);
    // The delegate dies while its box is still open, and the box must then answer null instead of
    // keeping a dangling pointer.
    listener.reset();
    EXPECT_EQ(static_cast<MessageBox*>(overlay().getTopPopPanel())->getDelegate(), nullptr);
}

TEST_F(Overlay, TheTipDialogGoesAfterItsTimeOrAtATouch)
{
    overlay().showTipDialog("你好", 1);
    step(59);
    EXPECT_TRUE(overlay().isTipDialogShown());
    step(1);
    EXPECT_FALSE(overlay().isTipDialogShown());

    overlay().showTipDialog("你好", 1);
    touchDown({1, 1});
    EXPECT_FALSE(overlay().isTipDialogShown());
}

TEST_F(Overlay, TheHighlightDimsAllButItsRectangle)
{
    GSLayer* state = SceneManager::getInstance()->getGameState();
    state->addChild(ColorLayer::create(kWhite));
    // The rectangle is a corner and a size, so it covers x from 100 to 300 and y from 200 to 500.
    // Black with alpha 155 over white leaves 255 - 155 = 100.
    state->addChild(overlay().createHighlightArea({0, 0, 0, 155}, {100, 200, 200, 300}));

    EXPECT_EQ(pixel({200, 350}).r, 255);
    // The first four points lie 10 beyond an edge. The last two lie half a unit inside two corners
    // and are dimmed too, so the hole is not square there.
    for (Point outside : {Point(90, 350), Point(310, 350), Point(200, 190), Point(200, 510),
                          Point(100.5, 200.5), Point(299.5, 499.5)})
        EXPECT_NEAR(pixel(outside).r, 100, 2) << outside.x << ", " << outside.y;
}

TEST_F(Overlay, TheLoadingPanelSwitchesStateAtEightyPercentAndCountsOnWithEachStep)
{
    // Both states have the id kStateTest, so only the pointers tell them apart. The reference
    // keeps the old state alive, so that the new one cannot get its address.
    const Ref<GSLayer> before = SceneManager::getInstance()->getGameState();
    overlay().showLoadingAnim(kStateLaunch);
    overlay().showLoadingAnim(kStateTest);
    const Ref<LoadingAnimation> panel = overlay().getLoadingAnim();
    step();
    EXPECT_EQ(panel->getPercent(), 1);
    EXPECT_EQ(overlay().getPopPanelCount(), 1);

    ASSERT_TRUE(stepUntil([&] { return SceneManager::getInstance()->getGameState() != before; }));
    EXPECT_EQ(SceneManager::getInstance()->getGameStateId(), kStateTest);
    EXPECT_EQ(panel->getPercent(), 80);
    overlay().showLoadingProgressAnim();
    EXPECT_TRUE(stepUntil([&] { return panel->getPercent() == 99; }));

    overlay().fadeLoadingAnim();
    step();
    EXPECT_EQ(overlay().getLoadingAnim(), nullptr);
    EXPECT_THAT(Files::missing(), testing::IsEmpty());
}

TEST_F(Overlay, TheBannerShowsEachNewsOnceAndLowersTheStockAsItStarts)
{
    std::deque<MarqueeEntity>& news = HeronData::sharedData()->marqueeBusiness()->queue();
    GiftBusiness* gifts = HeronData::sharedData()->giftBusiness();
    news = {{MarqueeEntity::Type::LimitCountGift, 1, "一", 2},
            {MarqueeEntity::Type::LimitCountGift, 5, "二", 3}};
    gifts->setStopThreshold(0);
    const int stock = gifts->getLimitCountGiftRemainCount();

    Marquee::getInstance()->show();
    step(30);
    // Showing the banner again must not restart the wait: the first news has a delay of 1 s and
    // starts at step 30 + 29 + 1 = 60, counted from the first call.
    Marquee::getInstance()->show();
    step(29);
    EXPECT_EQ(news.size(), 2u);
    step(1);
    EXPECT_EQ(gifts->getLimitCountGiftRemainCount(), stock - 2);

    // The scroll takes 8.1 s, and the next news waits its delay less 2 s.
    step(660);
    // In steps, the scroll is 486 and the wait of 5 - 2 = 3 s is 180, together 666. The second
    // news is thus still queued after 660 and gone after 670.
    EXPECT_EQ(news.size(), 1u);
    step(10);
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(gifts->getLimitCountGiftRemainCount(), stock - 5);
}

TEST_F(Overlay, ANewsThatWasCutShortDoesNotStayOnTheBanner)
{
    const auto middleOfStrip = [this] {
        std::vector<int> reds;
        for (int x = 0; x < options.width; x += 8)
            reds.push_back(pixel({x, options.height - 15}).r);
        return reds;
    };
    Marquee* banner = Marquee::getInstance();
    std::deque<MarqueeEntity>& news = HeronData::sharedData()->marqueeBusiness()->queue();
    news = {{MarqueeEntity::Type::LimitCountGift, 1, "下一轮攻防战即将开启", 0}};
    banner->show();
    const std::vector<int> blank = middleOfStrip();
    step(300);
    // Without this check the last one would also pass if the text had never been drawn.
    ASSERT_NE(middleOfStrip(), blank);

    banner->hide();
    banner->show();
    EXPECT_EQ(middleOfStrip(), blank);
}

TEST_F(Overlay, AFadingTipLeavesByItself)
{
    const int children = overlay().getLayer()->getChildCount();
    overlay().showTip("提示");
    step(90);
    EXPECT_EQ(overlay().getLayer()->getChildCount(), children + 1);
    step(10);
    EXPECT_EQ(overlay().getLayer()->getChildCount(), children);
}

TEST_F(Overlay, ADialogueGoesOnByTapsAndByItsWaits)
{
    GameData* tables = GameData::sharedGameData();
    DialogueData* conversation = DialogueData::create();
    conversation->lineIds = {0, 1, 2};
    // A time of 0 makes a line wait for a tap, while 0.5 lets it pass by itself after half a
    // second.
    conversation->lineTimes = {0, 0.5f, 0};
    tables->dialogueDatas = {conversation};
    tables->dialogueConts.clear();
    for (auto side : {DialogueCont::Side::Left, DialogueCont::Side::Left, DialogueCont::Side::Right}) {
        DialogueCont* line = tables->dialogueConts.emplace_back(DialogueCont::create());
        line->side = side;
        line->speakerId = 1;
        line->speakerName = "莉娅";
        line->lineText = "前方发现<c=ffcc00>敌方舰队</c>，请做好战斗准备！";
    }
    Listener listener;
    overlay().showDialogue(0, &listener);
    const Ref<Dialogue> dialogue = static_cast<Dialogue*>(overlay().getPopPanels().back().get());
    const auto reaches = [&](int line, SpeakerPair::LineState state) {
        return stepUntil([&] { return dialogue->getLineIndex() == line && dialogue->getState() == state; });
    };

    ASSERT_TRUE(reaches(0, SpeakerPair::LineState::Typing));
    tap({240, 100});
    step(120);
    EXPECT_EQ(dialogue->getState(), SpeakerPair::LineState::Complete);
    EXPECT_EQ(dialogue->getLineIndex(), 0);
    tap({240, 100});
    ASSERT_TRUE(reaches(2, SpeakerPair::LineState::Complete));
    tap({240, 100});
    EXPECT_EQ(listener.dialogueEnds, 1);
    step(26);
    EXPECT_TRUE(overlay().isAllPopPanelClosed());
}
