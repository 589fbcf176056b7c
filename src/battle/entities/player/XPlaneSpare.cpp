/*
 * Gives access to the plane's keyed figures and holds a few small operations on the plane and its
 * wingmen. Most getters simply read a stored value. The others combine such values with code from
 * elsewhere in the class, such as addHp() for the steady healing and setCurWeapon() for a lost
 * grade.
 */
#include "battle/entities/player/XPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/KeyedValue.h"
#include "battle/entities/player/DashEffect.h"
#include "battle/entities/player/Wingman.h"
#include "services/Common.h"
#include "services/util/XTool.h"

#include <algorithm>

void XPlane::setAnimationScale(float scale)
{
    if (m_dashEffect)
        m_dashEffect->setScale(scale);
    m_planeLayer->setScale(scale);
    m_flashNode->setScale(scale);
    // Reaches only the wingmen of the current grade, as getWingmen() returns no others.
    for (Wingman* wingman : getWingmen())
        wingman->setAnimationScale(scale);
}

void XPlane::fixWingmanPos(float x)
{
    for (Wingman* wingman : getWingmen())
        wingman->setOffLocation(-x, 0);
}

void XPlane::setBodyAEVisible(bool visible)
{
    if (m_hitMarker)
        m_hitMarker->setVisible(visible);
}

bool XPlane::isShield() const
{
    // Tests the mark stored by shieldOn(), whereas isShieldShown() asks whether the node is
    // visible.
    return keyed::get<int>(shieldKey) > 0;
}

void XPlane::setPilotShield()
{
    shieldOn(getShieldExtraTime());
    recordPilotShield();
}

// Heals once a second.
void XPlane::cycleAddHpATT()
{
    const float rate = getAddHpATTRate();
    // At 60 frames a second this holds on frames 0, 60, 120 and so on. The frame rate is cut to a
    // whole number and must be at least 1, or the remainder would divide by zero.
    if (rate > 0 && m_statistics.frame % static_cast<int>(Common::getFps()) == 0)
        addHp(rate);
}

void XPlane::reduceWeapon(int grades)
{
    // Losing 5 grades at grade 2 ends at 0. A negative argument raises the grade instead, up to
    // the top one.
    m_weaponGrade = std::clamp(m_weaponGrade - grades, 0, Armament::kGradeCount - 1);
    setCurWeapon(getWeaponGrade());
}

int XPlane::getWingmanAttack() const
{
    // Also the result when no wingman is out.
    int highest = 0;
    for (Wingman* wingman : getWingmen())
        highest = std::max(highest, wingman->getAttack(kMainWeapon));
    return highest;
}

void XPlane::setEnergyTransRate(float rate)
{
    keyed::set(energyTransRateStr, rate);
}

bool XPlane::isEnergyTrans() const
{
    return XTool::isPercentBool(getEnergyTransRate());
}

int XPlane::getMainAttack() const
{
    return keyed::get<int>(mainAttackStr);
}

int XPlane::getWeaponAttack() const
{
    return keyed::get<int>(assistAttackStr);
}

float XPlane::getEnergyTransRate() const
{
    return keyed::get<float>(energyTransRateStr);
}

float XPlane::getHurtToDieHpRate() const
{
    return keyed::get<float>(hurtToDieHpRateStr);
}

float XPlane::getUnredeceChance() const
{
    return keyed::get<float>(unredeceChanceStr);
}

float XPlane::getUpgradeChance() const
{
    return keyed::get<float>(upgradeChanceStr);
}

int XPlane::getUpgradeGrade() const
{
    return keyed::get<int>(upgradeGradeStr);
}

float XPlane::getAddHpRate() const
{
    return keyed::get<float>(addHpRateStr);
}

float XPlane::getAddHpATTRate() const
{
    return keyed::get<float>(addHpATTRateStr);
}
