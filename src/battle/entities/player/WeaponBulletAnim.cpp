/*
 * Plays the glow of a laser's blast with two players, one for gathering and one for discharging.
 * The end of the opening starts the hold and marks the effect as open; open() then stops the first
 * player and starts the second, whose end marks the effect dead. The link to the shot is two-way
 * and is changed through the shot's setBlastEffect().
 */
#include "battle/entities/player/WeaponBulletAnim.h"

#include "anim/AnimationElement.h"
#include "battle/entities/player/WeaponBullet.h"
#include "gamedata/records/player/WeaponBulletData.h"

namespace {

enum Step { kOpening, kHolding, kDischarging, kStepCount };

constexpr int kPlayersZ = 500;

// Each index owns three animations in a row: holding for index 2 is 2 * 3 + 1 = 7.
constexpr int animationOf(int index, Step step)
{
    return index * kStepCount + step;
}

} // namespace

bool WeaponBulletAnim::init(WeaponBullet* shot, float x, float y, int index)
{
    if (!shot || shot->getRecord()->endEffectName.empty())
        return false;
    m_charge =
        AnimationElement::create(shot->getRecord()->endEffectFile, shot->getRecord()->endEffectImageFiles);
    if (!m_charge)
        return false;
    m_discharge = AnimationElement::create(m_charge);
    m_discharge->setBlendFuncTest();

    m_root = XSprite::create();
    addChild(m_root);
    setPos(x, y);
    for (AnimationElement* player : {m_charge, m_discharge}) {
        player->setDelegate(this);
        m_root->addChild(player, kPlayersZ);
    }
    m_index = index;
    m_charge->startAnimation(animationOf(index, kOpening), false);
    return true;
}

void WeaponBulletAnim::cycle(float)
{
    m_charge->cycle();
    m_discharge->cycle();
}

void WeaponBulletAnim::setPos(float x, float y)
{
    m_root->setPosition(x, y);
}

void WeaponBulletAnim::setScale(float scale)
{
    m_root->setScale(scale);
}

// The scene calls this on every frame, so it must neither cut the opening short nor restart the loop.
void WeaponBulletAnim::setCurIndex(int index)
{
    if (m_open && index != m_index)
        m_charge->startAnimation(animationOf(index, kHolding));
    // Kept during the opening too, because the hold is started from it when the opening ends.
    m_index = index;
}

void WeaponBulletAnim::open(int index)
{
    // Keeps a later setCurIndex() from starting the gathering animation again during the
    // discharge.
    m_open = false;
    m_charge->stopAnimation();
    m_charge->setVisible(false);
    m_discharge->startAnimation(animationOf(index, kDischarging), false);
    // If nothing plays, no end will be reported, and the effect would never die.
    if (!m_discharge->isPlaying())
        die();
    // Last, since the shot may be the only one to hold this effect.
    if (m_shot)
        m_shot->setBlastEffect(nullptr);
}

void WeaponBulletAnim::die()
{
    m_dead = true;
}

void WeaponBulletAnim::animationDidFinish(AnimationElement* element)
{
    if (element == m_discharge) {
        die();
        return;
    }
    m_open = true;
    m_charge->startAnimation(animationOf(m_index, kHolding));
}
