/*
 * Chooses which offer the hangar puts before the player and opens the pop-ups. checkGift goes by
 * the user's purchase flags and checkOwnPlane by the selected plane, and each may call one of the
 * show methods. Those create a pop-up and pass it through open. All but the discount gift also
 * keep the pointer in m_popUps, one slot per kind, which firstOpenPopUp searches and
 * clearPopUIPointer empties.
 */
#include "screens/hangar/GS_Main.h"

#include "anim/AnimationElement.h"
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/hangar/PlaneDemonstration.h"
#include "screens/shop/CongratulationsToObtain.h"
#include "screens/shop/DailyGiftPopUpUI.h"
#include "screens/shop/DiscountGiftPopUpUI.h"
#include "screens/shop/Goods.h"
#include "screens/shop/LimitCountGiftPopUI.h"
#include "screens/shop/LimitTimeGiftPopUI.h"
#include "screens/shop/TheThirdPlaneUnlock.h"
#include "screens/title/ServicePopUpUI.h"
#include "ui/widgets/XButton.h"

using namespace engine;

// Opens at most one offer per call, so the order of the tests is the order of priority: daily
// gift, limit-time gift, limit-count gift, then the change to the opening state.
void GS_Main::checkGift()
{
    const UserEntity& user = client::user();
    // Until today's daily gift is bought, the later offers are not considered. Once
    // buyDailyGiftDay has reached kDailyGiftCount this branch opens nothing, but it still returns.
    if (!user.todayIsBuyDailyGift) {
        if (user.buyDailyGiftDay < goods::kDailyGiftCount)
            showDailyGiftPopUpUI();
        return;
    }
    if (user.isPlayedCG)
        return;
    if (!user.isBuyLimitTimeGift)
        showLimitTimeGiftPopUI();
    else if (!user.isBuyLimitCountGift)
        showLimitCountGiftPopUI();
    else
        SceneManager::getInstance()->replaceGameState(kStateOpening);
}

// True means that the caller may go on with the selected plane. False means that the player has
// been given the tip or the offer that belongs to that plane instead.
bool GS_Main::checkOwnPlane()
{
    // Runs for planes that are not owned too, so the demonstration begins a full normal phase
    // whatever the answer is.
    m_demonstration->restartPhase();
    m_sortieButton->setStatus(kButtonNormal);
    if (client::userBusiness().isOwnPlaneByPlaneId(getSelectedPlane()))
        return true;
    switch (planeItem(getSelectedPlane())) {
    case kItemPlane1: Utilities::getInstance()->showTipDialog("连续登陆3天后解锁！"); return false;
    case kItemPlane2: showThirdPlanePopUpUI(); return false;
    case kItemPlane3: showLimitCountGiftPopUI(); return false;
    case kItemPlane4: showFifthPlaneOffer(); return false;
    default: return true;
    }
}

void GS_Main::showFifthPlaneOffer()
{
    // The limit-time gift is preferred while its countdown still runs. At zero or below, the
    // discount gift takes its place.
    if (client::gifts().getLimitTimeGiftRemainTime() > 0)
        showLimitTimeGiftPopUI();
    else
        showDiscountGiftPopUpUI();
}

// Either owning kItemPlane4 or having bought the limit-time gift is enough to end the offer.
bool GS_Main::isChestOffered() const
{
    const UserEntity& user = client::user();
    return user.count(kItemPlane4) == 0 && !user.isBuyLimitTimeGift;
}

void GS_Main::hideGiftAnim()
{
    // The chest pointer may be null, and its button is touched only when the chest exists.
    if (!m_chest || isChestOffered())
        return;
    m_chest->setVisible(false);
    m_chestButton->setVisible(false);
    m_chestButton->setEnabled(false);
}

void GS_Main::showDailyGiftPopUpUI()
{
    m_popUps[kDailyGift] = open(DailyGiftPopUpUI::createWithAttribute(this), IUIConst::kPopUpDailyGift);
}

void GS_Main::showLimitTimeGiftPopUI()
{
    m_popUps[kLimitTime] =
        open(LimitTimeGiftPopUI::createWithAttribute(this, LimitTimeGiftPopUI::OPEN_TYPE_NORMAL),
             IUIConst::kPopUpLimitTimeGift);
}

void GS_Main::showLimitCountGiftPopUI()
{
    m_popUps[kLimitCount] =
        open(LimitCountGiftPopUI::createWithAttribute(this), IUIConst::kPopUpLimitCountGift);
}

// The pointer is not kept in m_popUps, so firstOpenPopUp does not report this pop-up.
void GS_Main::showDiscountGiftPopUpUI()
{
    open(DiscountGiftPopUpUI::createWithAttribute(this, DiscountGiftPopUpUI::kContextScreen),
         IUIConst::kPopUpDiscountGift);
}

void GS_Main::showThirdPlanePopUpUI()
{
    m_popUps[kThirdPlane] = open(TheThirdPlaneUnlock::create(this), IUIConst::kPopUpThirdPlane);
}

void GS_Main::showServicePopUpUI()
{
    m_popUps[kService] = open(ServicePopUpUI::createWithAttribute(this), IUIConst::kPopUpHangarService);
}

void GS_Main::showGainPopUpUI(int eventType, const std::vector<ItemInstance>& items, int multiplier)
{
    m_popUps[kReward] =
        open(CongratulationsToObtain::create(this, eventType, items, multiplier), IUIConst::kPopUpReward);
}

// A null pop-up is passed back unshown, so the caller's slot becomes null and firstOpenPopUp skips
// it.
PopupUILayer* GS_Main::open(PopupUILayer* popUp, IUIConst::PopUpUIId id)
{
    if (popUp)
        popUp->show(id, this);
    return popUp;
}

// Goes by the order of the slots, not by the order in which the pop-ups were opened.
PopupUILayer* GS_Main::firstOpenPopUp() const
{
    for (PopupUILayer* popUp : m_popUps) {
        if (popUp)
            return popUp;
    }
    return nullptr;
}

// Only forgets the pointers. It neither closes nor removes a pop-up.
void GS_Main::clearPopUIPointer()
{
    m_popUps = {};
}
