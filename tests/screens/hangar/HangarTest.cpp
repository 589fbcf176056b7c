/*
 * Drives the hangar by taps at fixed points and checks the choice of a plane, strengthening by
 * crystals or payment, the gift offers, the guide and the attribute card. A test sets up the
 * user's data first and then enters the screen, as the hangar picks its plane and its offers on
 * entry. askToPayForAStep() is the common start of the payment tests: it goes as far as the press
 * on buy, and the chosen answer decides what follows. Results are often read from storage, which
 * shows that they were saved.
 */
#include "screens/hangar/GS_Main.h"

#include "app/Utilities.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/entities/player/XPlane.h"
#include "screens/hangar/Strengthening.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/MenuFixture.h"
#include "support/Taps.h"
#include "ui/popups/PopupUIManager.h"

#include <algorithm>

using namespace engine;
using namespace taps;

namespace {

constexpr Point kTab{420, 36};
constexpr Point kOneKey{240, 120};
// Next is on the left and previous on the right, in line with a swipe to the right going back one
// plane.
constexpr Point kNext{60, 437};
constexpr Point kPrevious{420, 437};
constexpr Point kChest{420, 120};
constexpr Point kMagnetCard{80, 235};
constexpr Point kConfirmBuy{370, 362};
constexpr Point kConfirmCancel{110, 362};

class HangarTest : public MenuFixture {
protected:
    // The cast is unchecked, so this is valid only while the hangar is the running screen.
    static int selected() { return static_cast<GS_Main*>(screen())->getSelectedPlane(); }
    static int stored(const char* key) { return UserDefaultUtil::getInstance()->loadIntData(key); }

    void swipe(float from, float to)
    {
        touchDown({from, 300});
        touchUp({to, 300});
        step();
    }

    void askToPayForAStep(Payments answer)
    {
        setPayments(answer);
        enter(kStateHangar);
        press(kTab);
        press(kOneKey);
        ASSERT_EQ(topPopUp(), IUIConst::kPopUpStrengthenConfirm);
        // Empties the list, so that a test afterwards sees only the calls that the purchase itself
        // makes.
        takeHostCalls();
        press(kConfirmBuy);
    }
};

TEST_F(HangarTest, StartsOnTheBestPlaneAndSendsOutTheSelectedOne)
{
    user().itemCounts[kItemPlane1] = user().itemCounts[kItemPlane2] = 1;
    enter(kStateHangar);
    EXPECT_EQ(selected(), 2);

    // The view is 480 wide, so a swipe of 80 is exactly at the limit and one of 81 is past it.
    swipe(100, 180);
    EXPECT_EQ(selected(), 2) << "a sixth of the width is not enough";
    swipe(100, 181);
    EXPECT_EQ(selected(), 1);
    swipe(100, 300);
    EXPECT_EQ(selected(), 1) << "the carousel is still turning";
    step(kSettleFrames);
    press(kPrevious);
    press(kNext);
    press(kSortie);
    EXPECT_EQ(state(), kStateStageMap);
    EXPECT_EQ(fight().planeId, 1);
}

TEST_F(HangarTest, ALockedPlaneShowsHowToGetItAndNeitherFliesNorIsStrengthened)
{
    // Plenty of crystals, so that a level still at 0 is due to the lock and not to the price.
    user().itemCounts[kItemCrystal] = 99999;
    enter(kStateHangar);
    for (const int offer : std::vector<int>{kNoPopUp, IUIConst::kPopUpThirdPlane,
                                            IUIConst::kPopUpLimitCountGift, IUIConst::kPopUpLimitTimeGift}) {
        press(kNext);
        EXPECT_EQ(topPopUp(), offer);
        EXPECT_EQ(Utilities::getInstance()->isTipDialogShown(), offer == kNoPopUp);
        PopupUIManager::getInstance()->clearAllUI();
        press(kTab);
        press(kOneKey);
        EXPECT_EQ(strengthening::level(selected()), 0);
        press(kSortie);
        ASSERT_EQ(state(), kStateHangar);
        EXPECT_EQ(topPopUp(), offer);
        PopupUIManager::getInstance()->clearAllUI();
    }
    moveClock(1200);
    press(kChest);
    EXPECT_EQ(topPopUp(), IUIConst::kPopUpDiscountGift);
}

TEST_F(HangarTest, TheGiftCheckOpensWhatIsDue)
{
    struct Case {
        bool takenToday;
        int giftsTaken;
        bool sawOpening, boughtTimePack, boughtCountPack;
        int popUp;
        int state;
    };
    // The daily gift opens with 2 taken but not with 3, nor when today's is taken. While the
    // opening is unseen, the time pack is offered first, then the count pack, and with both bought
    // the opening plays.
    for (const Case& c : std::vector<Case>{
             {false, 2, true, false, false, IUIConst::kPopUpDailyGift, kStateHangar},
             {false, 3, true, false, false, kNoPopUp, kStateHangar},
             {true, 1, true, false, false, kNoPopUp, kStateHangar},
             {true, 1, false, false, false, IUIConst::kPopUpLimitTimeGift, kStateHangar},
             {true, 1, false, true, false, IUIConst::kPopUpLimitCountGift, kStateHangar},
             {true, 1, false, true, true, kNoPopUp, kStateOpening},
         }) {
        user().todayIsBuyDailyGift = c.takenToday;
        user().buyDailyGiftDay = c.giftsTaken;
        user().isPlayedCG = c.sawOpening;
        user().isBuyLimitTimeGift = c.boughtTimePack;
        user().isBuyLimitCountGift = c.boughtCountPack;
        enter(kStateHangar);
        EXPECT_EQ(topPopUp(), c.popUp);
        EXPECT_EQ(state(), c.state);
    }
}

TEST_F(HangarTest, CrystalsBuyThreeStepsAndAreStoredWithTheLevel)
{
    const int firstPrice = *strengthening::stepPrice(0);
    // Exactly the price, so the purchase leaves 0 and the whole of the next price is what is
    // missing.
    user().itemCounts[kItemCrystal] = firstPrice;
    enter(kStateHangar);
    press(kTab);
    EXPECT_TRUE(shows(std::to_string(firstPrice) + " 水晶"));
    press(kOneKey);
    EXPECT_EQ(user().count(kItemCrystal), 0);
    EXPECT_TRUE(shows("还需 " + std::to_string(*strengthening::stepPrice(0)) + " 水晶"));

    user().itemCounts[kItemCrystal] = 99999;
    press(kOneKey);
    press(kOneKey);
    // Three steps are bought by now; the fourth press must spend nothing and open no pop-up.
    const long long left = user().count(kItemCrystal);
    EXPECT_LT(left, 99999);
    press(kOneKey);
    EXPECT_EQ(stored("7"), left);
    EXPECT_EQ(stored("userPlaneLevel0"), 3);
    EXPECT_EQ(topPopUp(), kNoPopUp);
    EXPECT_TRUE(shows(std::to_string(left)));
}

TEST_F(HangarTest, AnAcceptedPaymentStrengthensWithoutCrystals)
{
    // Fewer than a step costs, or the press on the one-key button would spend them instead of
    // asking for a payment.
    user().itemCounts[kItemCrystal] = 5;
    askToPayForAStep(Payments::Accept);
    EXPECT_EQ(stored("userPlaneLevel0"), 1);
    EXPECT_EQ(user().count(kItemCrystal), 5);
    EXPECT_EQ(topPopUp(), kNoPopUp);
    const std::vector<std::string> calls = takeHostCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "pay 3");
    EXPECT_TRUE(calls[1].starts_with("event 6 3|")) << calls[1];
}

TEST_F(HangarTest, ADeclinedPaymentChangesNothingAndCrystalsStillWorkAfterCancelling)
{
    askToPayForAStep(Payments::Decline);
    EXPECT_EQ(strengthening::level(0), 0);
    // A declined payment leaves the confirmation open, so it has to be cancelled before the
    // crystals can be tried.
    EXPECT_EQ(topPopUp(), IUIConst::kPopUpStrengthenConfirm);
    press(kConfirmCancel);
    user().itemCounts[kItemCrystal] = 99999;
    press(kOneKey);
    EXPECT_EQ(stored("userPlaneLevel0"), 1);
}

TEST_F(HangarTest, ALatePaymentGoesToThePlaneForWhichItWasAsked)
{
    user().itemCounts[kItemPlane1] = 1;
    // Plane 1 is the best one owned, so the payment is asked for it; the release comes only once
    // plane 0 is selected.
    askToPayForAStep(Payments::Hold);
    press(kConfirmCancel);
    press(kBack);
    press(kPrevious);
    ASSERT_EQ(selected(), 0);
    ASSERT_TRUE(releasePayment());
    step(kSettleFrames);
    EXPECT_EQ(stored("userPlaneLevel1"), 1);
    EXPECT_EQ(strengthening::level(0), 0);
}

TEST_F(HangarTest, APaymentThatOutlivesTheHangarIsStillGranted)
{
    askToPayForAStep(Payments::Hold);
    enter(kStateStageMap);
    EXPECT_EQ(topPopUp(), kNoPopUp);
    ASSERT_TRUE(releasePayment());
    step(kSettleFrames);
    EXPECT_EQ(stored("userPlaneLevel0"), 1);
}

TEST_F(HangarTest, TheGuideAllowsOnlyItsTwoButtonsAndComesOnce)
{
    user().curActivateMaxStage = 3;
    enter(kStateHangar);
    // None of these presses may have an effect; the state and the selected plane are checked
    // together after the second round.
    for (const Point blocked : {kSortie, kBack, kNext, kChest})
        press(blocked);
    press(kTab);
    for (const Point blocked : {kSortie, kBack, kMagnetCard})
        press(blocked);
    ASSERT_EQ(state(), kStateHangar);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(stored("userIsStrengthenGuide"), 0);

    press(kOneKey);
    EXPECT_EQ(stored("userIsStrengthenGuide"), 1) << "even without the crystals";
    // The second entry shows that the stored mark keeps the guide away, as the sortie button works
    // again.
    enter(kStateHangar);
    press(kSortie);
    EXPECT_EQ(state(), kStateStageMap);
}

TEST_F(HangarTest, TheAttributeCardShowsTheTappedLevelAndClosesOnATapElsewhere)
{
    user().planeLevels[0] = 1;
    enter(kStateHangar);
    press(kTab);
    press(kMagnetCard);
    EXPECT_TRUE(shows("吸附力 + 2"));
    press({377, 336});
    EXPECT_TRUE(shows("吸附力 + 4"));
    press({247, 336});
    EXPECT_TRUE(shows("吸附力 + 4")) << "between two cards";
    press({117, 336});
    EXPECT_TRUE(shows("吸附力 + 1"));

    // The tap that closes the card must not also set off the sortie button at that point, so the
    // state stays.
    press(kSortie);
    EXPECT_EQ(state(), kStateHangar);
    EXPECT_FALSE(shows("磁铁"));
}

TEST_F(HangarTest, EveryPlaneFiresInBothFormsAndLeavesNothingBehind)
{
    for (int plane = 0; plane < kPlaneCount; ++plane)
        user().itemCounts[planeItem(plane)] = 1;
    enter(kStateHangar);
    for (int turn = 0; turn < kPlaneCount; ++turn) {
        press(kNext);
        SCOPED_TRACE(selected());
        for (const bool energy : {false, true, false}) {
            // Looked up anew for each form; a plane left over from the last turn would make the
            // count 2.
            const std::vector<XPlane*> planes = findNodes<XPlane>(screen());
            ASSERT_EQ(planes.size(), 1u);
            ASSERT_TRUE(stepUntil([&] { return planes[0]->isEnergy() == energy; }, 240));
            step(90);
            EXPECT_FALSE(findNodes<WeaponBullet>(screen()).empty());
            // Bullets that were never removed would add up over the turns and pass this bound.
            EXPECT_LT(findNodes<WeaponBullet>(screen()).size(), 200u);
        }
    }
}

} // namespace
