/*
 * Runs the plane's guns, their flashes, the wingmen and the energy form. Weapon changes, pauses
 * and energy are passed on to the wingmen of the current grade only, so callInWingman() brings a
 * newly called set into line. The energy form opens in stages: energy() starts the hull animation,
 * onAttackFrame() switches guns and wingmen partway through it, and animationDidFinish() moves on
 * to the holding animation. deEnergy() switches the guns back at once, but the hull is free to
 * bank again only when its closing animation ends.
 */
#include "battle/entities/player/XPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/KeyedValue.h"
#include "battle/entities/player/PlaneAnimations.h"
#include "battle/entities/player/Wingman.h"
#include "engine/core/Log.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/tables/GameData.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTopWeaponGrade = Armament::kGradeCount - 1;
constexpr float kWingmanDashTrail = 50;

} // namespace

void XPlane::initWeapon()
{
    m_armament.load(m_record->mainWeaponId, m_record->secondWeaponId);
    m_weaponGrade = 0;
    setCurWeapon(0);
}

void XPlane::setCurWeapon(int group)
{
    // Lets the first shot of the new weapon flash even if the previous flash has not finished.
    m_flashLatched = false;
    m_armament.select(group, this, false, m_gunDelegate);
    for (Wingman* wingman : getWingmen())
        wingman->setCurWeapon(group);
}

XPlane::UpgradeResult XPlane::upgradeWeapon(int grades)
{
    if (m_weaponGrade >= kTopWeaponGrade)
        return kUpgradeAlreadyTop;
    // Comparing with the grades still free avoids an overflow for a huge argument. If the top were
    // 3, going from 2 by 2 would end at 3 as capped, while going from 2 by 1 would also end at 3
    // but count as raised.
    const bool capped = grades > kTopWeaponGrade - m_weaponGrade;
    m_weaponGrade = capped ? kTopWeaponGrade : std::max(m_weaponGrade + grades, 0);
    setCurWeapon(getWeaponGrade());
    return capped ? kUpgradeCapped : kUpgradeRaised;
}

void XPlane::initFriendAttack()
{
    keyed::set(mainAttackStr, GameData::sharedGameData()->getEfMainAttack());
    keyed::set(assistAttackStr, GameData::sharedGameData()->getEfAssistAttack());
    for (Wingman* wingman : getWingmen())
        wingman->initFriendAttack();
}

void XPlane::cycleShoot(float)
{
    // The order matters: outside the hold time the armament is not cycled at all.
    if (isHoldTime() && m_armament.cycle(m_gunRotation))
        showShootAE();
}

void XPlane::showShootAE()
{
    // One flash and one sound at a time. Further shots are ignored here until hideGunFlashes() or
    // a weapon change releases the latch.
    if (m_flashLatched)
        return;
    m_flashLatched = true;
    // Each grade owns two consecutive animations, so grade 2 plays 4 and 5. A missing flash uses
    // up no number.
    int animationId = 2 * getWeaponGrade();
    for (AnimationElement* flash : m_gunFlashes) {
        if (flash) {
            flash->setVisible(true);
            flash->startAnimation(animationId++, false);
        }
    }
    if (m_soundOn)
        client::sound().playEffect(kSoundShootEffect);
}

void XPlane::hideGunFlashes()
{
    m_flashLatched = false;
    for (AnimationElement* flash : m_gunFlashes)
        flash->setVisible(false);
}

void XPlane::resetAttackPoints()
{
    m_armament.reset();
    for (Wingman* wingman : getWingmen())
        wingman->resetAttackPoints();
}

void XPlane::setPauseShoot(bool pause)
{
    keyed::set(bPauseShootKey, pause);
    for (Wingman* wingman : getWingmen())
        wingman->setPauseShoot(pause);
    resetAttackPoints();
}

bool XPlane::isPauseShoot() const
{
    return keyed::get<bool>(bPauseShootKey);
}

// Kept apart from the pause of setPauseShoot(), so on the plane itself neither overwrites the
// other. The wingmen receive both flags, which means that lifting this pause lifts their ordinary
// one too.
void XPlane::setPauseShootByPlane(bool pause)
{
    keyed::set(bPauseShootByPlaneKey, pause);
    for (Wingman* wingman : getWingmen()) {
        wingman->setPauseShootByPlane(pause);
        wingman->setPauseShoot(pause);
    }
    resetAttackPoints();
}

bool XPlane::isPauseShootByPlane() const
{
    return keyed::get<bool>(bPauseShootByPlaneKey);
}

void XPlane::energy()
{
    // A second call would restart the opening animation and so go through the switch of weapons
    // again.
    if (m_energy)
        return;
    m_energy = true;
    energyShow();
    m_speed = m_record->energySpeed;
}

void XPlane::energyShow()
{
    if (m_energyShown)
        return;
    m_energyShown = true;
    // Keeps cycleTurnTo() off the hull until the closing animation has finished.
    m_hullHeld = true;
    m_hull->startAnimation(ANIMATION_ENERGY_OPEN, false);
}

void XPlane::onAttackFrame()
{
    // Acts on the first attack frame of the opening animation only; later ones would repeat the
    // switch.
    if (m_hull->getAnimationId() != ANIMATION_ENERGY_OPEN || m_hull->getAttackFrameCount() != 1)
        return;
    m_wingEffects.open();
    for (Wingman* wingman : getWingmen())
        wingman->energy();
    // A plane that has been shot down or is leaving the stage holds its fire.
    if (!m_standingBy && m_passPhase == PassPhase::None)
        setPauseShootByPlane(false);
    // The energy weapons follow the ordinary ones in the same numbering, so grade 1 becomes group
    // kGradeCount + 1.
    setCurWeapon(m_weaponGrade + Armament::kGradeCount);
}

void XPlane::deEnergy()
{
    m_energy = false;
    m_energyShown = false;
    m_speed = m_record->speed;
    m_hull->startAnimation(ANIMATION_ENERGY_CLOSE, false);
    m_wingEffects.close();
    for (Wingman* wingman : getWingmen())
        wingman->deEnergy(m_weaponGrade);
    setCurWeapon(m_weaponGrade);
}

void XPlane::animationDidFinish(AnimationElement* element)
{
    // The first gun flash to finish hides them all and releases the latch for the next shot.
    if (element != m_hull)
        hideGunFlashes();
    else if (m_hull->getAnimationId() == ANIMATION_ENERGY_OPEN)
        m_hull->startAnimation(ANIMATION_ENERGY_HOLD);
    else if (m_hull->getAnimationId() == ANIMATION_ENERGY_CLOSE)
        m_hullHeld = false;
}

void XPlane::initWingman()
{
    // Sends the current set away while it still exists; the lists it comes from are cleared just
    // below.
    setWingmanGrade(kNoWingmen);
    for (int grade = 0; grade < kWingmanGradeCount; ++grade) {
        m_wingmenOfGrade[grade].clear();
        const NWingmanData* record = HeronData::sharedData()->getWingmanData(m_record->wingmanId, grade);
        // A grade without a record simply stays empty.
        for (int index = 0; record && index < record->wingmanCount(); ++index) {
            if (Wingman* wingman = Wingman::create(m_gunDelegate, record, index, m_energy))
                m_wingmenOfGrade[grade].emplace_back(wingman);
        }
    }
}

const std::vector<Ref<Wingman>>& XPlane::getWingmen() const
{
    static const std::vector<Ref<Wingman>> none;
    // A grade outside the table, such as kNoWingmen, yields an empty list, so callers can loop
    // without a check. The result refers to the list of the current grade and must be fetched
    // again after a change.
    return m_wingmanGrade >= 0 && m_wingmanGrade < kWingmanGradeCount ? m_wingmenOfGrade[m_wingmanGrade]
                                                                      : none;
}

void XPlane::setWingmanGrade(signed char grade)
{
    const long long startMs = XTool::getSysTimeMs();
    // The old set has to be silenced and removed before m_wingmanGrade changes, because
    // getWingmen() depends on it.
    for (Wingman* wingman : getWingmen())
        wingman->setPauseShoot(true);
    m_wingmanLayer->removeAllChildren();

    m_wingmanGrade = grade;
    for (Wingman* wingman : getWingmen())
        callInWingman(wingman);
    logLine("duration==%lld", XTool::getSysTimeMs() - startMs);
}

// A wingman of another grade has missed whatever the plane told its set in the meantime.
void XPlane::callInWingman(Wingman* wingman)
{
    // Happens when this set was last out during the energy form and the plane has since left it.
    if (wingman->isEnergy() && !m_energy) {
        wingman->deEnergy(m_weaponGrade);
        wingman->setCurWeapon(m_weaponGrade);
    }
    wingman->setPauseShoot(isPauseShoot());
    wingman->setPauseShootByPlane(isPauseShootByPlane());
    wingman->moveToPos(m_pos.x, m_pos.y, true);
    m_wingmanLayer->addChild(wingman);
}

void XPlane::upgradeWingman()
{
    setWingmanGrade(std::min(m_wingmanGrade + 1, kWingmanGradeCount - 1));
}

void XPlane::reduceWingman()
{
    setWingmanGrade(std::max<int>(m_wingmanGrade - 1, kNoWingmen));
}

void XPlane::hideWingman()
{
    m_wingmanLayer->setVisible(false);
    for (Wingman* wingman : getWingmen())
        wingman->setAllPauses(true);
}

void XPlane::showWingman()
{
    // Restores only the visibility; the pauses set by hideWingman() are not lifted here.
    m_wingmanLayer->setVisible(true);
}

void XPlane::cycleWingman()
{
    // While the dash climbs or hovers, the wingmen aim 50 units below the plane, at 250 for a
    // plane at 300. When it sinks or leaves they close up again.
    const bool trailing = m_dashing && (m_dashPhase == DashPhase::Climb || m_dashPhase == DashPhase::Hover);
    for (Wingman* wingman : getWingmen()) {
        wingman->moveToPos(m_pos.x, m_pos.y - (trailing ? kWingmanDashTrail : 0));
        wingman->cycle(0);
    }
}
