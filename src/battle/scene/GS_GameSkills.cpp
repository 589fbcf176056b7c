/*
 * Runs the three skills of a fight: the bomb, the shield's transformation and the rampage. The
 * first two are paid for from the stock and lead to the shop when it is empty, while the rampage
 * costs nothing. initSkills() must come before the cycle methods, which use its objects without a
 * test.
 */
#include "battle/scene/GS_Game.h"

#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/Stock.h"
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/skills/Bomb.h"
#include "battle/scene/skills/EnrageAnimation.h"
#include "battle/scene/skills/ShieldTransformation.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "services/sound/NSound.h"

using namespace engine;

void GS_Game::initSkills()
{
    m_bomb = Bomb::create(this);
    m_transformation = ShieldTransformation::create(this);
    m_fightLayer->addChild(m_transformation, kFightZTransformation);
}

void GS_Game::showBomb()
{
    if (m_state == kBattleStateDialogue) {
        // The guide's bomb is free.
        if (m_conversation->leaveGuide(DialogueData::Guide::Bomb))
            m_bomb->launch();
        return;
    }
    // These tests stand before the spending, so that a refused bomb costs nothing.
    if (m_bomb->isActive() || !m_plane->isHoldTime())
        return;
    if (!stock::spend(kItemBomb)) {
        gotoBuyBomb();
        return;
    }
    refreshBombLabel();
    m_bomb->launch();
}

bool GS_Game::isBombActive() const
{
    // The bomb is tested because this may be asked before initSkills().
    return m_bomb && m_bomb->isActive();
}

void GS_Game::cycleBomb()
{
    m_bomb->cycleDamage();
}

void GS_Game::cycleNewBomb()
{
    m_bomb->cycleAnimations();
}

void GS_Game::showTrans(bool)
{
    if (m_state == kBattleStateDialogue)
        m_conversation->leaveGuide(DialogueData::Guide::Shield);
    // A transformation under way ends the call before a second shield is spent.
    if (isShowTrans())
        return;
    if (!stock::spend(kItemShield)) {
        gotoBuyShield();
        return;
    }
    m_transformation->start({m_plane->getPosX(), m_plane->getPosY()});
    refreshShieldLabel();
    // The shield just spent is already off the count. With two in stock one is left and the
    // plane's shield is renewed; with one, it goes out.
    if (stock::count(kItemShield) > 0)
        m_plane->shieldOn(m_plane->getShieldExtraTime());
    else
        m_plane->shieldOff();
}

void GS_Game::cycleTrans()
{
    m_transformation->cycle();
}

void GS_Game::showEnergy()
{
    // A second rampage neither restarts nor lengthens the one that is running.
    if (client::fight().isEnergy)
        return;
    client::fight().isEnergy = true;
    m_field->clearPlaneLasers();
    m_plane->energy();
    m_enrageAnim->playAnimation();
    client::sound().playEffect(kSoundRampage);
}

void GS_Game::cycleEnergy()
{
    // The tests run from left to right, so the counter moves only during a rampage and while
    // isHoldTime() holds. With a total of 3, the fourth counted frame ends it.
    if (!client::fight().isEnergy || !m_plane->isHoldTime() || ++m_energyFrames <= m_energyTotalFrame)
        return;
    m_field->clearPlaneLasers();
    m_plane->deEnergy();
    m_energyFrames = 0;
    client::fight().isEnergy = false;
}
