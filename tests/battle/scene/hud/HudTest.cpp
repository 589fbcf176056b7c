/*
 * Checks what a running fight shows over the field: the numbers, the skill buttons, the magnet
 * offer and the boss warning. Each test starts in an endless fight, sets the stock or calls the
 * battle's show methods, and reads back labels, counters or state. The last one takes the resource
 * files away first, so that a late read leaves a trace in the list of missing files.
 */
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/hud/BossWarning.h"
#include "battle/scene/hud/MagnetOffer.h"
#include "engine/io/Files.h"
#include "support/BattleFixture.h"
#include "support/NodeSearch.h"
#include "support/Taps.h"
#include "ui/text/XLabelNumber.h"

using namespace engine;
using namespace taps;

namespace {

class Hud : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        beginEndlessFight();
    }
};

// In the order of drawing.
std::vector<int> shownNumbers(Node* node)
{
    std::vector<int> numbers;
    for (const XLabelNumber* label : findNodes<XLabelNumber>(node, Among::Visible))
        numbers.push_back(label->getNum());
    return numbers;
}

} // namespace

TEST_F(Hud, ShowsTheStockAndTheScore)
{
    stock(kItemCrystal) = 1000;
    stock(kItemLife) = 7;
    stock(kItemBomb) = 12;
    stock(kItemShield) = 5;
    battle()->refreshHpLabel();
    battle()->refreshCrystal(25);
    battle()->refreshGameScore(200);
    battle()->refreshGameScore(100);
    tap(kBombButton);
    tap(kShieldButton);
    // Each button spends one, which turns 12 bombs into 11 and 5 shields into 4. The score is 200
    // + 100, the crystals are 1000 + 25, and each call for the score also counts a kill.
    EXPECT_EQ(shownNumbers(battle()->getUiLayer()), (std::vector{11, 4, 300, 1025, 7}));
    EXPECT_EQ(fight().kills, 2);
    EXPECT_EQ(fight().crystals, 25);

    battle()->hideSkillControls();
    EXPECT_EQ(shownNumbers(battle()->getUiLayer()), (std::vector{300, 1025, 7}));
    // The pause button is not one of the hidden skill controls and still works.
    tap({150, 780});
    EXPECT_EQ(battle()->getState(), kBattleStatePause);
}

TEST_F(Hud, TheMagnetIsSpentOnceAndOnlyWhileItIsOffered)
{
    constexpr Point kCentre{240, 427};
    MagnetOffer& offer = battle()->magnetOffer();
    stock(kItemMagnet) = 0;
    offer.showMagnetBtn();
    EXPECT_FALSE(offer.isVisible());

    stock(kItemMagnet) = 3;
    offer.showMagnetBtn();
    // Too early: the offer takes no tap right after it appears. Of the two taps 30 frames later
    // only the first spends a magnet.
    tap(kCentre);
    EXPECT_EQ(stock(kItemMagnet), 3);
    step(30);
    tap(kCentre);
    tap(kCentre);
    EXPECT_EQ(shownNumbers(&offer), std::vector{2});
    step(20);
    EXPECT_FALSE(offer.isVisible());
}

TEST_F(Hud, TheWarningUnfoldsAfreshForEachBoss)
{
    BossWarning& warning = battle()->bossWarning();
    // The second round has to take the full 108 frames again, which fails if the warning keeps
    // anything from the first.
    for (int boss = 0; boss < 2; ++boss) {
        warning.show(3, "铁蟹");
        const int start = frame();
        ASSERT_TRUE(stepUntil([&] { return warning.isUnfolded(); }));
        EXPECT_NEAR(frame() - start, 1.8 * 60, 3);
        EXPECT_EQ(warning.getOpacity(), 255);
        warning.rushStripes();
        warning.fadeOut();
        step(24);
        warning.hide();
    }
}

TEST_F(Hud, NothingThatItShowsInAFightReadsAFile)
{
    stock(kItemBomb) = stock(kItemShield) = stock(kItemMagnet) = 1;
    takeResourcesAway();
    battle()->showBomb();
    battle()->showTrans(false);
    battle()->showEnergy();
    battle()->bossWarning().show(1, "铁蟹");
    battle()->magnetOffer().showMagnetBtn();
    const Table<DialogueData>& dialogues = tables().getDialogueDatas();
    for (int id = 0; id < dialogues.count(); ++id) {
        battle()->showDialogue(nullptr, id);
        const Conversation::Mode mode = dialogues.row(id)->guideKind;
        for (int taps = 0; taps < 600 && battle()->isDialogueShowing(); ++taps) {
            using enum Conversation::Mode;
            // A skill guide ends only by its own button, while the other modes go on by a tap on
            // the open sky. The limit of 600 taps keeps a stuck dialogue from looping for good.
            tap(mode == Bomb ? kBombButton : mode == Shield ? kShieldButton : kOpenSky);
        }
        ASSERT_FALSE(battle()->isDialogueShowing());
    }
    EXPECT_EQ(Files::missing(), std::vector<std::string>());
}
