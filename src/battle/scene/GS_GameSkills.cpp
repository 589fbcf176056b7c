#include "battle/scene/GS_Game.h"

#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/hud/Stock.h"
#include "battle/scene/skills/Bomb.h"
#include "battle/scene/skills/EnrageAnimation.h"
#include "battle/scene/skills/ShieldTransformation.h"
#include "engine/core/Log.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/records/IntensifyData.h"
#include "gamedata/tables/GameData.h"
#include "services/sound/NSound.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kRampageFrames = 180;

int rampageFrames(int planeId)
{
    const IntensifyData* row = GameData::sharedGameData()->intensifyDatas.row(planeId);
    const int level = HeronData::sharedData()->userEntity()->planeLevel(planeId);
    const float rate = row ? row->energyRates[std::clamp(level, 0, kMaxPlaneLevel)] : 1;
    return static_cast<int>(kRampageFrames * rate);
}

} // namespace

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
            m_bomb->release();
        return;
    }
    if (m_bomb->isActive() || !m_plane || !m_plane->isHoldTime())
        return;
    if (!stock::spend(kItemBomb)) {
        gotoBuyBomb();
        return;
    }
    refreshBombLabel();
    m_bomb->release();
}

bool GS_Game::isBombActive() const
{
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
    if (m_state == kBattleStateDialogue && !m_conversation->leaveGuide(DialogueData::Guide::Shield))
        return;
    if (isShowTrans() || !m_plane || !m_transformation)
        return;
    if (!stock::spend(kItemShield)) {
        if (m_state == kBattleStateFight)
            gotoBuyShield();
        return;
    }
    m_transformation->start({m_plane->getPosX(), m_plane->getPosY()});
    refreshShieldLabel();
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
    if (fight().isEnergy || !m_plane)
        return;
    fight().isEnergy = true;
    // Looked up now, since a battle built in advance may have changed its plane since it was loaded.
    m_energyTotalFrame = rampageFrames(fight().planeId);
    logLine("m_energyTotalFrame %d", m_energyTotalFrame);
    field().clearPlaneLasers();
    m_plane->energy();
    if (m_enrageAnim)
        m_enrageAnim->playAnimation();
    HeronData::sharedData()->sound()->playEffect(kSoundRampage);
}

void GS_Game::cycleEnergy()
{
    if (!fight().isEnergy || !m_plane || !m_plane->isHoldTime() || ++m_energyFrames <= m_energyTotalFrame)
        return;
    field().clearPlaneLasers();
    m_plane->deEnergy();
    m_energyFrames = 0;
    fight().isEnergy = false;
}
