/*
 * Builds the pause, revive, shop and quit panels and moves the battle in and out of the states in
 * which they are open. The state decides which panel gets the frames and touches, so a panel is
 * opened and the state set together. Closing a pause panel or a shop does not resume the fight at
 * once: a countdown runs first, and its end calls gotoGame(). m_panelFromPause tells a closing
 * shop whether to return to the pause panel.
 */
#include "battle/scene/GS_Game.h"

#include "battle/scene/panels/BattlePack.h"
#include "battle/scene/panels/GiftBag.h"
#include "battle/scene/panels/PackShop.h"
#include "battle/scene/panels/PausePanel.h"
#include "battle/scene/panels/QuitPanel.h"
#include "battle/scene/panels/ResumeCountdown.h"
#include "battle/scene/panels/RevivePanel.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/shop/DiscountGiftPopUpUI.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/popups/PopupUIManager.h"

namespace {

enum ZOrder { kPauseZ = 2, kSaleZ = 3, kCountdownZ = 5, kQuitZ = 5, kGiftBagZ = 20 };

} // namespace

void GS_Game::initPause()
{
    // The callbacks look the shops up when pressed, not now, because the shops are made in a later
    // loading step. m_panelFromPause stays set on this way, so the shop leads back here.
    const auto shopFromPause = [this](PackShop& shop) {
        m_pausePanel->close();
        openShop(shop);
    };
    m_pausePanel = PausePanel::create({
        .resume = [this] { resumeFromPause(); },
        .bombShop = [=, this] { shopFromPause(*m_bombShop); },
        .shieldShop = [=, this] { shopFromPause(*m_shieldShop); },
        .quit = [this] { m_quitPanel ? gotoPauseBack() : leaveToHangar(); },
    });
    m_uiLayer->addChild(m_pausePanel, kPauseZ);

    m_countdown = ResumeCountdown::create([this] {
        // The pause is over only here. If the flag stayed set, a shop opened later from the fight
        // would close into the pause panel.
        m_panelFromPause = false;
        gotoGame();
    });
    layout::add(m_uiLayer, m_countdown, Common::viewCenter(), kCountdownZ);

    m_giftBag = GiftBag::create([this] { showLimitTimeGiftPopUpUI(); },
                                [this] { showDiscountGiftPopUpUI(DiscountGiftPopUpUI::kContextScreen); });
    m_uiLayer->addChild(m_giftBag, kGiftBagZ);

    // Without this rule the quit panel stays null, and the pause panel's quit button leaves for
    // the hangar at once.
    if (m_rules.asksBeforeQuitting) {
        m_quitPanel = QuitPanel::create([this] { leaveToHangar(); }, [this] { leavePauseBack(); });
        m_uiLayer->addChild(m_quitPanel, kQuitZ);
    }
}

void GS_Game::initReborn()
{
    m_revivePanel = RevivePanel::create(
        m_rules.hasPlainSalePanels, [] { BattlePack::kHealth.buy(); }, [this] { leaveToHangar(); });
    m_uiLayer->addChild(m_revivePanel, kSaleZ);
}

void GS_Game::initBuyBomb()
{
    m_bombShop = PackShop::create(
        PackShop::kBombs, m_rules.hasPlainSalePanels, [] { BattlePack::kBombs.buy(); },
        [this] { leaveShop(*m_bombShop); });
    m_uiLayer->addChild(m_bombShop, kSaleZ);
}

void GS_Game::initBuyShield()
{
    m_shieldShop = PackShop::create(
        PackShop::kShields, m_rules.hasPlainSalePanels, [] { BattlePack::kShields.buy(); },
        [this] { leaveShop(*m_shieldShop); });
    m_uiLayer->addChild(m_shieldShop, kSaleZ);
}

BattlePanel* GS_Game::currentPanel() const
{
    switch (m_state) {
    case kBattleStatePause: return m_pausePanel;
    case kBattleStateRevive: return m_revivePanel;
    case kBattleStateBuyBomb: return m_bombShop;
    case kBattleStateBuyShield: return m_shieldShop;
    case kBattleStateQuitConfirm: return m_quitPanel;
    default: return nullptr;
    }
}

void GS_Game::cyclePanels()
{
    // The quit question holds everything behind it: the icons, the gift bag and the countdown
    // stand still.
    if (m_state == kBattleStateQuitConfirm)
        return;
    cyclePanelAnims();
    m_giftBag->cycle();
    // The fight must not start again under a reward that came late.
    if (PopupUIManager::getInstance()->isEmptyOfArray() || currentPanel()->areButtonsOn())
        m_countdown->cycle();
}

bool GS_Game::handlePanelTouch(XTouchEvent* event)
{
    BattlePanel* panel = currentPanel();
    // A panel with its buttons off blocks the gift bag too, so a touch does nothing while the
    // countdown runs over a closed panel.
    if (!panel || !panel->areButtonsOn())
        return false;
    // The gift bag lies above the panels and is asked first, except under the quit question.
    return (panel != m_quitPanel && m_giftBag->handleEvent(event)) || panel->handleEvent(event);
}

void GS_Game::checkGiftTimeOver()
{
    if (m_giftBag)
        m_giftBag->checkTimeOver();
}

void GS_Game::gotoPause()
{
    // Only a running fight without a dialogue can be paused; other calls are ignored.
    if (m_state != kBattleStateFight || isDialogueShowing())
        return;
    m_state = kBattleStatePause;
    m_panelFromPause = true;
    m_pausePanel->open();
    m_countdown->flash();
    m_giftBag->show();
    client::sound().playEffect(kSoundPausePanel);
}

void GS_Game::resumeFromPause()
{
    // The state stays at pause while the countdown runs, since cyclePanels() is what steps it.
    m_pausePanel->close();
    m_giftBag->hide();
    m_countdown->start();
    client::sound().playEffect(kSoundPauseMenuButton);
}

void GS_Game::gotoPauseBack()
{
    // The pause panel stays open underneath with its buttons off; leavePauseBack() undoes exactly
    // these three changes.
    m_state = kBattleStateQuitConfirm;
    m_pausePanel->setButtonsOn(false);
    m_quitPanel->setOpen(true);
}

void GS_Game::leavePauseBack()
{
    m_state = kBattleStatePause;
    m_quitPanel->setOpen(false);
    m_pausePanel->setButtonsOn(true);
}

void GS_Game::gotoReborn()
{
    // A repeated call must not count the same death twice or offer the gift again.
    if (m_state == kBattleStateRevive)
        return;
    m_state = kBattleStateRevive;
    m_revivePanel->setOpen(true);
    m_giftBag->show();
    ++client::fight().deaths;
    // The discount gift opens on top of the revive panel, and only for a player who has not bought
    // the limited-time gift.
    if (client::fight().isFirstDeadInStage4() && !client::user().isBuyLimitTimeGift)
        showDiscountGiftPopUpUI(DiscountGiftPopUpUI::kContextScreen);
    if (m_rules.hasSalePanelSounds)
        client::sound().playEffect(kSoundRevivePanel);
}

void GS_Game::closeRevivePanel()
{
    // The panel and the gift bag are used without a null test, so loading must be past
    // initReborn().
    m_revivePanel->setOpen(false);
    m_giftBag->hide();
}

void GS_Game::gotoBuyBomb()
{
    // The pause panel opens its shops through openShop() directly, because this test would refuse
    // the pause state.
    if (m_state == kBattleStateFight)
        openShop(*m_bombShop);
}

void GS_Game::gotoBuyShield()
{
    // A shield runs out on its own clock, also while something else holds the fight.
    if (m_state == kBattleStateFight)
        openShop(*m_shieldShop);
}

void GS_Game::openShop(PackShop& shop)
{
    // The state comes from the shop's goods and has to be the one for which currentPanel() returns
    // this shop, or the shop would get no touches.
    m_state = shop.goods().state;
    m_countdown->flash();
    shop.open();
    m_giftBag->show();
    if (m_rules.hasSalePanelSounds)
        client::sound().playEffect(shop.goods().openingSound);
}

void GS_Game::leaveShop(PackShop& shop)
{
    if (!shop.areButtonsOn())
        return;
    shop.close();
    m_giftBag->hide();
    // gotoPause() accepts only the fight state, so the way back to the pause panel leads through
    // gotoGame(). A shop opened from the fight keeps its state until the countdown has ended.
    if (m_panelFromPause) {
        gotoGame();
        gotoPause();
    } else {
        m_countdown->start();
    }
}
