/*
 * Builds the HUD, the conversation, the notices and the rampage overlay, and passes refreshes and
 * frame steps on to them. Score, kills and crystals are changed here before their display is
 * refreshed. Loading calls initUI() some steps before initAnimation(), and cycleUI() and
 * cycleEffect() must wait for both.
 */
#include "battle/scene/GS_Game.h"

#include "battle/entities/player/XPlane.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/Stock.h"
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/hud/BattleHud.h"
#include "battle/scene/hud/FightNotices.h"
#include "battle/scene/skills/EnrageAnimation.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

using namespace engine;

void GS_Game::initUI()
{
    m_hud = BattleHud::create(this);
    // The conversation is handed the HUD, so the HUD has to be made first.
    m_conversation = Conversation::create(this, m_hud);
}

void GS_Game::initAnimation()
{
    m_notices = layout::add(m_fightLayer, FightNotices::create(), {}, kFightZNotices);
    // The overlay sits at half the view's width and two thirds of its height: in a view of 480 by
    // 900 that is (240, 600).
    m_enrageAnim = layout::add(m_fightLayer, EnrageAnimation::create(),
                               {Common::viewWidth() / 2, Common::viewHeight() * 2 / 3}, kFightZRampage);
    client::sound().preloadEffect(kSoundClick);
}

void GS_Game::playStageTipAnim()
{
    m_notices->showStageTip(client::fight().stageIndex);
    if (m_rules.playsStageBeginSound)
        playStageBeginSound();
}

void GS_Game::playStageBeginSound()
{
    client::sound().playEffect(stageBeginSound(client::fight().stageIndex));
}

void GS_Game::showUpgrade(int kind)
{
    // The notice appears where the plane is now. Without a plane or the notices the request is
    // dropped.
    if (m_notices && m_plane)
        m_notices->showUpgrade(static_cast<LootData::Kind>(kind), {m_plane->getPosX(), m_plane->getPosY()});
}

void GS_Game::cycleUI()
{
    cyclePanelAnims();
    cycleEnergy();
}

void GS_Game::cyclePanelAnims()
{
    m_hud->stepAnimations();
}

void GS_Game::cycleEffect()
{
    m_notices->step();
    m_enrageAnim->cycle(0);
}

bool GS_Game::handleHudTouch(XTouchEvent* event)
{
    // The conversation gets a touch only if the HUD has not taken it.
    return m_hud->handleEvent(event) || m_conversation->handleEvent(event);
}

bool GS_Game::isPauseButtonVisible() const
{
    // Before the HUD exists the answer is false, so the back key cannot pause.
    return m_hud && m_hud->getPauseButton()->isVisible();
}

void GS_Game::refreshGameScore(int points)
{
    client::fight().score += points;
    // One call counts as one kill whatever the points, so call it once per enemy shot down.
    ++client::fight().kills;
    m_hud->refreshScore();
}

void GS_Game::refreshCrystal(int gained)
{
    // The fight's own tally and the player's stock grow by the same amount; a gain of 0 just
    // redraws the number.
    client::fight().crystals += gained;
    stock::add(kItemCrystal, gained);
    if (m_hud)
        m_hud->refreshCrystals();
}

// A payment may arrive before loading has built the HUD.
void GS_Game::refreshHpLabel()
{
    if (m_hud)
        m_hud->refreshLives();
}

void GS_Game::refreshShieldLabel()
{
    if (m_hud)
        m_hud->refreshShields();
}

void GS_Game::refreshBombLabel()
{
    if (m_hud)
        m_hud->refreshBombs();
}

void GS_Game::hideSkillControls()
{
    m_hud->hideSkillControls();
}

BossWarning& GS_Game::bossWarning() const
{
    return m_hud->bossWarning();
}

BossBar& GS_Game::bossBar() const
{
    return m_hud->bossBar();
}

MagnetOffer& GS_Game::magnetOffer() const
{
    return m_hud->magnetOffer();
}
