/*
 * Puts the player's plane into the fight, swaps it for another and brings it back after death. The
 * first plane and both kinds of swap go through makePlane(), which also reads the strengthening
 * rates anew. cyclePlane() runs the plane and, once it is dead and the last blast has gone, either
 * revives it at once or schedules the offer to do so. A revival, free or paid, ends in
 * sucReborn().
 */
#include "battle/scene/GS_Game.h"

#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/LootField.h"
#include "battle/scene/Stock.h"
#include "battle/scene/stage/BossFlow.h"
#include "battle/scene/stage/StagePreloader.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "ui/Layout.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kPadAnimation = 0;
constexpr float kPadStaysSeconds = 3;
constexpr float kPadLeavesSeconds = 0.5f;
constexpr float kPadGoneY = -500;
constexpr float kReviveOfferSeconds = 0.4f;

} // namespace

// The pad's departure is scheduled only when a plane was made. It then stays for 3 seconds and
// takes another 0.5 to slide away.
void GS_Game::initPlane()
{
    m_takeOffPadAnim = layout::animation("gameUI/effect/ls-fashetai.am", {"gameUI/effect/ls-fashetai.png"});
    m_takeOffPadAnim->startAnimation(kPadAnimation);
    layout::add(m_fightLayer, m_takeOffPadAnim, {Common::viewWidth() / 2, 0}, kFightZTakeOffPad);
    if (!makePlane())
        return;
    scheduleOnce(&GS_Game::closeTakeOff, kPadStaysSeconds);
    initSkills();
    setShowTrans(false);
}

// Replaces the plane, if there is one. When none can be made, the battle is in its data-error state.
bool GS_Game::makePlane()
{
    XPlane* plane = XPlane::create(this, client::fight().planeId);
    // On failure m_plane is left as it was, so a caller that gets false must not go on to set up a
    // new plane.
    if (!plane) {
        gotoCrcError();
        return false;
    }
    // The exchange stores the new plane before the old one is taken off the layer, so m_plane does
    // not point at a removed plane.
    m_fightLayer->removeChild(std::exchange(m_plane, plane));
    m_plane->setListener(this);
    m_plane->setHp(GameData::sharedGameData()->getHpMax());
    m_plane->setUnHurtTime(GameData::sharedGameData()->getUnHurtTime());
    m_fightLayer->addChild(m_plane, kFightZPlane);
    m_plane->setMoveRate(1);
    m_plane->born();
    m_plane->setShieldDelegate(this);
    readStrengthening();
    return true;
}

// Without a row for this plane, the rates of the plane before it stay in force.
void GS_Game::readStrengthening()
{
    const IntensifyData* rates = GameData::sharedGameData()->intensifyDatas.row(client::fight().planeId);
    if (!rates)
        return;
    const UserEntity& user = client::user();
    // The level is an index into the rate arrays below, so it is held within 0 and kMaxPlaneLevel
    // whatever the profile says.
    const int level = std::clamp(user.planeLevel(client::fight().planeId), 0, kMaxPlaneLevel);
    m_damageRate = rates->attackRates[level];
    // The cast drops the fraction: a product of 390.6 gives 390 frames.
    m_energyTotalFrame = static_cast<int>(kRampageFrames * rates->energyRates[level]);
    logLine("m_energyTotalFrame %d", m_energyTotalFrame);
    if (m_rules.hasPlaneLootRates)
        m_loot->setPlaneRates(rates->crystalRates[level], rates->magnetRates[level]);
}

void GS_Game::closeTakeOff()
{
    m_takeOffPadAnim->runAction(
        act::easeSineIn(act::moveTo(kPadLeavesSeconds, {Common::viewWidth() / 2, kPadGoneY})));
}

// Unlike changePlane(), this carries over neither the weapon grade nor the paused guns.
void GS_Game::refreshPlane()
{
    if (m_state != kBattleStateDataError && m_plane && makePlane())
        m_preloader->loadPlaneRes(client::fight().planeId);
}

void GS_Game::changePlane(char)
{
    m_field->clearPlaneBullets(false);
    // Both values are read before makePlane(), which replaces the plane that holds them.
    const int grade = m_plane->getWeaponGrade();
    const bool paused = m_plane->isPauseShoot();
    if (!makePlane())
        return;
    m_plane->resetAlphaTime();
    m_plane->flyTo(Common::viewCenter());
    planeUpgradeWeapon(grade);
    setPlanePauseShoot(paused);
}

void GS_Game::cyclePlane()
{
    if (!m_plane)
        return;
    m_plane->cycle(0);
    // Death is acted on only when the blasts are over, so that the explosion is seen to its end.
    if (!m_plane->isDead() || !m_field->blasts().empty())
        return;
    if (stock::count(kItemLife) == 0) {
        // The state may change during the delay, which is why offerRevive() tests it again.
        scheduleOnce(&GS_Game::offerRevive, kReviveOfferSeconds);
        return;
    }
    // The shield first, so that the plane flies in showing it.
    stock::add(kItemShield, 1);
    sucReborn();
}

// Under a panel or a dialogue the offer waits: cyclePlane() asks again when the fight goes on.
void GS_Game::offerRevive()
{
    if (m_state == kBattleStateFight && m_plane->isDead())
        gotoReborn();
}

// Shared by cyclePlane() and buyHpCallback(). Hit points and born() come before gotoGame(), so
// that the fight goes on with a plane that is ready for it.
void GS_Game::sucReborn()
{
    closeRevivePanel();
    m_plane->setHp(GameData::sharedGameData()->getHpMax());
    m_plane->born();
    gotoGame();
    refreshHpLabel();
    refreshBombLabel();
    refreshShieldLabel();
}

// An upgrade that does not raise the weapon sets off the rampage instead, which does nothing if
// one is already running.
void GS_Game::planeUpgradeWeapon(int grades)
{
    if (m_plane->upgradeWeapon(grades) != XPlane::kUpgradeRaised) {
        showEnergy();
        return;
    }
    m_field->clearPlaneLasers();
    // At grade 2 the wingmen keep their guns, whose lasers would stay dark.
    m_plane->resetAttackPoints();
    showUpgrade(static_cast<int>(LootData::Kind::Weapon));
}

// Pausing is granted at once, but resuming is refused while the boss flow or a dialogue holds the
// guns. A refused request is not remembered, so it has to be made again.
void GS_Game::setPlanePauseShoot(bool pause)
{
    if (!m_plane || m_plane->isPauseShoot() == pause)
        return;
    if (pause) {
        m_plane->setPauseShoot(true);
        m_field->clearPlaneLasers();
    } else if (!m_bossFlow->pausesGuns() && !isDialogueShowing()) {
        m_plane->setPauseShoot(false);
        m_bossFlow->onGunsResumed();
    }
}

// Zero means that no countdown is running. From 3, the third call reaches 0 and asks for the guns
// once.
void GS_Game::cycleOpenShoot()
{
    if (m_openShootCount > 0 && --m_openShootCount == 0)
        setPlanePauseShoot(false);
}
