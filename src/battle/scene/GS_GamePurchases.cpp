#include "battle/scene/GS_Game.h"

#include "battle/entities/player/XPlane.h"
#include "battle/scene/Stock.h"
#include "battle/scene/panels/BattlePack.h"
#include "battle/scene/panels/GiftBag.h"
#include "battle/scene/panels/RevivePanel.h"
#include "battle/scene/result/RestartFightPopUpUI.h"
#include "platform/PlayerLogUtil.h"
#include "ui/popups/PopupUIManager.h"

void GS_Game::eventCallback(engine::Object* event)
{
    if (const auto* payment = dynamic_cast<ZtPayEvent*>(event)) {
        if (const BattlePack* pack = BattlePack::paidBy(*payment))
            onPackPaid(*pack);
        return;
    }
    const auto* notice = dynamic_cast<UIEvent*>(event);
    if (!notice || !currentPanel())
        return;
    switch (notice->getType()) {
    case UIEvent::EVENT_TYPE_BUY_BOMB: leaveShop(*m_bombShop); break;
    case UIEvent::EVENT_TYPE_BUY_SHILED: leaveShop(*m_shieldShop); break;
    case UIEvent::EVENT_TYPE_BUY_HP: buyHpCallback(); break;
    case UIEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE:
        refreshStock();
        RestartFightPopUpUI::createWithAttribute(this)->show(IUIConst::kPopUpRestartFight);
        break;
    default: break;
    }
}

void GS_Game::onPackPaid(const BattlePack& pack)
{
    if (&pack == &BattlePack::kShields && m_plane)
        m_plane->shieldOn(m_plane->getShieldExtraTime());
    if (m_rules.reportsPurchases)
        PlayerLogUtil::getInstance()->submitPayDatetime(pack.payPoint);
    m_unshownPack = &pack;
    showPaidPack();
}

// A payment may be answered at any time. Its reward waits until the fight stands behind a panel.
void GS_Game::showPaidPack()
{
    if (!m_unshownPack)
        return;
    gotoPause();
    if (!currentPanel())
        return;
    const BattlePack& pack = *std::exchange(m_unshownPack, nullptr);
    showGainPopUpUI(pack.rewardType, pack.items);
}

void GS_Game::buyHpCallback()
{
    if (!m_revivePanel->areButtonsOn())
        return;
    sucReborn();
    // The gift bag's offer may have been opened while the payment was under way.
    if (!PopupUIManager::getInstance()->isEmptyOfArray())
        gotoPause();
}

void GS_Game::refreshStock()
{
    // The panels are loaded after the HUD.
    if (!m_giftBag)
        return;
    m_giftBag->hideIfSoldOut();
    refreshCrystal(0);
    refreshBombLabel();
    refreshHpLabel();
    refreshShieldLabel();
    // A gift may bring the first shield of the fight, which the plane should show at once.
    if (m_plane && !m_plane->isDead() && stock::count(kItemShield) > 0 && !m_plane->isShieldShown())
        m_plane->shieldOn(m_plane->getShieldExtraTime());
}
