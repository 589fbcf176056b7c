/*
 * Decides which pop-up follows a fight and opens it. The checks are chained with short-circuit
 * operators: each returns true only if its pop-up was really opened, and the first true ends the
 * chain. Most conditions come from the user's profile and the current fight, so the checks must
 * run before the cleared stage is saved. The rest opens pop-ups on request, hands touches to them
 * and starts the loading of a stage.
 */
#include "battle/scene/GS_Game.h"

#include "app/GameStateId.h"
#include "app/Utilities.h"
#include "battle/scene/result/AccountPopUpUI.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/lottery/GS_LotteryPerfectPass.h"
#include "screens/shop/CongratulationsToObtain.h"
#include "screens/shop/DiscountGiftPopUpUI.h"
#include "screens/shop/LimitCountGiftPopUI.h"
#include "screens/shop/LimitTimeGiftPopUI.h"
#include "screens/shop/TheThirdPlaneUnlock.h"
#include "ui/popups/PopupUIManager.h"

namespace {

constexpr int kLotteryStage = 0;
constexpr int kThirdPlaneStage = 2;

// Until the cleared stage is saved, which unlocks the next.
bool isFirstClearOf(int stageIndex)
{
    // With stage 2 fought and 2 as the highest unlocked, this is true. Once 3 is unlocked, a
    // replay of stage 2 gives false.
    return client::fight().stageIndex == stageIndex && client::user().curActivateMaxStage == stageIndex;
}

bool areBothPacksBought()
{
    return client::user().isBuyLimitTimeGift && client::user().isBuyLimitCountGift;
}

// A pop-up that could not be created gives false, so that a chain of checks moves on to its next
// step.
bool open(PopupUILayer* popUp, IUIConst::PopUpUIId id)
{
    if (popUp)
        popUp->show(id);
    return popUp;
}

} // namespace

// The order is the priority, with the result panel last. A further call starts from the top again,
// so an earlier step is passed over only when its own condition has become false.
bool GS_Game::checkFightWin()
{
    return checkLotteryPopUpUI() || checkThirdPlanePopUpUI() || checkFightResult();
}

bool GS_Game::checkLotteryPopUpUI()
{
    return !client::user().isLottery && isFirstClearOf(kLotteryStage) && !areBothPacksBought() &&
           open(GS_LotteryPerfectPass::create(this), IUIConst::kPopUpLottery);
}

bool GS_Game::checkThirdPlanePopUpUI()
{
    return isFirstClearOf(kThirdPlaneStage) && client::user().count(kItemPlane2) == 0 &&
           open(TheThirdPlaneUnlock::create(this), IUIConst::kPopUpThirdPlane);
}

// The totals are handed over from the current fight, so they must not be reset before this.
bool GS_Game::checkFightResult()
{
    return open(AccountPopUpUI::createWithAttribute(this, client::fight().kills, client::fight().crystals,
                                                    client::fight().score),
                IUIConst::kPopUpAccount);
}

bool GS_Game::checkGift()
{
    return !areBothPacksBought() && checkLimitTimeGiftPopUpUI();
}

// The two gifts take turns: the one limited by count is offered only when the time of the other
// has run out. Whoever has bought the limited-time gift is offered neither here.
bool GS_Game::checkLimitTimeGiftPopUpUI()
{
    if (client::user().isBuyLimitTimeGift)
        return false;
    if (client::gifts().getLimitTimeGiftRemainTime() <= 0)
        return checkLimitCountGiftPopUpUI();
    return open(LimitTimeGiftPopUI::createWithAttribute(this, LimitTimeGiftPopUI::OPEN_TYPE_NORMAL),
                IUIConst::kPopUpLimitTimeGift);
}

bool GS_Game::checkLimitCountGiftPopUpUI()
{
    return !client::user().isBuyLimitCountGift && client::gifts().getLimitCountGiftRemainCount() > 0 &&
           open(LimitCountGiftPopUI::createWithAttribute(this), IUIConst::kPopUpLimitCountGift);
}

// Opened on request, without the checks for a purchase or remaining time that
// checkLimitTimeGiftPopUpUI() makes.
void GS_Game::showLimitTimeGiftPopUpUI()
{
    open(LimitTimeGiftPopUI::createWithAttribute(this, LimitTimeGiftPopUI::OPEN_TYPE_FIGHT_PAUSE_VIEW),
         IUIConst::kPopUpLimitTimeGift);
}

void GS_Game::showDiscountGiftPopUpUI(int context)
{
    open(DiscountGiftPopUpUI::createWithAttribute(this, context), IUIConst::kPopUpDiscountGift);
}

void GS_Game::showGainPopUpUI(int type, const std::vector<ItemInstance>& items)
{
    open(CongratulationsToObtain::create(this, type, items), IUIConst::kPopUpReward);
}

// Stage and plane are stored before the loading starts, because the battle takes its plane from
// client::fight() in makePlane().
void GS_Game::loadStage(int stageIndex)
{
    client::fight().stageIndex = stageIndex;
    client::fight().planeId = client::userBusiness().getOwnBestPlaneId();
    Utilities::getInstance()->clearPopPanel();
    Utilities::getInstance()->showLoadingAnim(kStateBattle);
}

bool GS_Game::handlePopUpTouch(XTouchEvent* event)
{
    // The order of this list decides who gets the touch, not the order in which the pop-ups were
    // opened. The first match has the final word: its result is returned even if it is false, and
    // no other pop-up is asked.
    for (IUIConst::PopUpUIId id :
         {IUIConst::kPopUpReward, IUIConst::kPopUpLottery, IUIConst::kPopUpDiscountGift,
          IUIConst::kPopUpThirdPlane, IUIConst::kPopUpLimitCountGift, IUIConst::kPopUpLimitTimeGift}) {
        for (const PopupUIItem* item : PopupUIManager::getInstance()->getUIArray()) {
            if (item->getUIId() == id)
                return item->getLayer()->handleEvent(event);
        }
    }
    return false;
}

void GS_Game::closePopUps()
{
    PopupUIManager::getInstance()->clearAllUI();
}
