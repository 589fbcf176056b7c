/*
 * Ties each pack sold in a fight to its pay point, its success event, its reward event, its goods
 * and the function that grants them. buy() hands the pay point and that function to the platform;
 * paidBy() goes the other way and finds the pack from a payment event.
 */
#include "battle/scene/panels/BattlePack.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/profile/UserBusiness.h"
#include "platform/ZtLibSDKUtil.h"

namespace {

// The pack tops up an empty stock. After the fight the stock is back, and topping up would give nothing.
void grantHealth()
{
    // The cast gives null when the current state is not a fight, so the purchase then takes the
    // else branch. So does a fight that is not in its revive state, or one with the loading
    // animation up.
    const auto* battle = dynamic_cast<GS_Game*>(SceneManager::getInstance()->getGameState());
    if (battle && battle->getState() == kBattleStateRevive && !Utilities::getInstance()->getLoadingAnim()) {
        client::fight().buyHp();
    } else {
        client::userBusiness().saveUserItems(BattlePack::kHealth.items);
        client::fight().buyGift(BattlePack::kHealth.items);
    }
}

} // namespace

const BattlePack BattlePack::kHealth{kPayHp,
                                     ZtPayEvent::EVENT_TYPE_BUY_HP_SUCCESS,
                                     UIEvent::EVENT_TYPE_BUY_HP,
                                     {{kItemBomb, 1}, {kItemShield, 1}, {kItemLife, 2}},
                                     grantHealth};
const BattlePack BattlePack::kShields{kPayShield,
                                      ZtPayEvent::EVENT_TYPE_BUY_SHIELD_SUCCESS,
                                      UIEvent::EVENT_TYPE_BUY_SHILED,
                                      {{kItemShield, 5}},
                                      [] { client::fight().buyShield(); }};
const BattlePack BattlePack::kBombs{
    kPayBomb, ZtPayEvent::EVENT_TYPE_BUY_BOMB_SUCCESS, UIEvent::EVENT_TYPE_BUY_BOMB, {{kItemBomb, 5}}, [] {
        client::fight().buyBomb();
    }};

const BattlePack* BattlePack::paidBy(const ZtPayEvent& event)
{
    for (const BattlePack* pack : {&kHealth, &kShields, &kBombs}) {
        if (pack->success == event.getType())
            return pack;
    }
    return nullptr;
}

void BattlePack::buy() const
{
    // Only a plain function pointer goes along, so the grant depends on no panel that may be gone
    // by then.
    ZtLibSDKUtil::getInstance()->pay(payPoint, grant);
}
