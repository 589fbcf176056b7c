/*
 * Decides where a new player goes next by asking which screen is current and how far the fight or
 * the profile has come. The predicates at the top guard the actions below them, so a pop-up may
 * call an action without knowing its screen. The two offer functions show the count-limited pack
 * if they can and otherwise go straight on to the cut-scene or the third stage.
 */
#include "screens/shop/ShopRoutes.h"

#include "app/SceneManager.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/hangar/GS_Main.h"

namespace routes {
namespace {

// Stage indices count from 0, so the second stage is 1.
constexpr int kSecondStage = 1;
constexpr int kThirdStage = 2;

template <class Screen>
Screen* current()
{
    // Null when the current screen is of another type, which lets callers use the result as a
    // condition.
    return dynamic_cast<Screen*>(SceneManager::getInstance()->getGameState());
}

bool isStageCleared()
{
    return isInBattle() && client::fight().isCleared;
}

} // namespace

bool isInHangar()
{
    return current<GS_Main>();
}

bool isInBattle()
{
    return current<GS_Game>();
}

bool isBeforeOpening()
{
    return isInHangar() && !client::user().isPlayedCG;
}

bool isAfterSecondStage()
{
    return isStageCleared() && client::fight().stageIndex == kSecondStage;
}

bool isAfterThirdStage()
{
    return isStageCleared() && client::fight().stageIndex == kThirdStage;
}

void showReward(int type, const std::vector<ItemInstance>& items)
{
    if (GS_Game* battle = current<GS_Game>())
        battle->showGainPopUpUI(type, items);
    else if (GS_Main* hangar = current<GS_Main>())
        hangar->showGainPopUpUI(type, items, 1);
}

void offerFifthPlaneInHangar()
{
    if (GS_Main* hangar = current<GS_Main>())
        hangar->showFifthPlaneOffer();
}

void offerCountPackOrOpening()
{
    if (!isBeforeOpening())
        return;
    if (client::gifts().getLimitCountGiftRemainCount() > 0)
        current<GS_Main>()->showLimitCountGiftPopUI();
    else
        startOpening();
}

void startOpening()
{
    if (isBeforeOpening())
        SceneManager::getInstance()->replaceGameState(kStateOpening);
}

void startOpeningWithNewPlane()
{
    if (!isBeforeOpening())
        return;
    // The new plane has to be chosen before the waiting battle scene is refreshed and before the
    // cut-scene starts.
    client::fight().planeId = client::userBusiness().getOwnBestPlaneId();
    if (GS_Game* builtInAdvance = SceneManager::getInstance()->getTempFightScene())
        builtInAdvance->refreshPlane();
    startOpening();
}

void offerCountPackOrThirdStage()
{
    // A true result means that the pack is being offered, so the third stage has to wait. The
    // order of the conditions also ensures that there is a battle screen to ask.
    if (isAfterSecondStage() && !current<GS_Game>()->checkLimitCountGiftPopUpUI())
        startThirdStage();
}

void startThirdStage()
{
    if (!isAfterSecondStage())
        return;
    client::fight().startMaxStage = kThirdStage;
    GS_Game::loadStage(kThirdStage);
}

void showStageResult()
{
    if (isStageCleared())
        current<GS_Game>()->checkFightResult();
}

} // namespace routes
