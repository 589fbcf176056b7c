/*
 * Runs the bomb as a small state machine driven by the cannon's animations. launch() resets the
 * counters and starts the opening; each time a cannon animation ends, cycleAnimations() picks the
 * next, from opening through the shells to closing. The first shell switches the damage on, and
 * from then on cycleDamage() counts frames and deals waves at the interval worked out in init().
 * The owner has to call both cycle methods in each frame.
 */
#include "battle/scene/skills/Bomb.h"

#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/GS_Game.h"
#include "engine/core/Log.h"
#include "gamedata/client/Client.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"
#include "ui/Layout.h"

#include <algorithm>

using namespace engine;

namespace {

enum { kOpening = 0, kFireLeft = 1, kFireRight = 2, kClosing = 3, kBackdropIn = 4, kBackdropOut = 6 };
constexpr int kShellFlight = 0;

constexpr int kShellCount = 12;
// So many waves take all that a bomb can take from a target.
constexpr int kWavesToKill = 12;
constexpr int kShake = 6;
constexpr float kCannonY = -6;

AnimationElement* cannonAnimation()
{
    return layout::animation("gameUI/effect/bishapao.am",
                             {"gameUI/effect/bisha-pao.png", "gameUI/effect/bisha-effect.png"});
}

AnimationElement* shellAnimation()
{
    return layout::animation("gameUI/effect/bisha-paodan.am", {"gameUI/effect/bisha-paodan.png"});
}

} // namespace

bool Bomb::init(GS_Game* game)
{
    m_game = game;
    const int width = Common::viewWidth();
    // The node joins the fight layer here, so whoever creates it must not add it to a parent
    // again.
    game->getFightLayer()->addChild(this, kFightZBomb);
    m_bombCannonAnim = layout::add(this, cannonAnimation(), {width / 2, kCannonY});
    // The backdrop is a child of the fight layer and not of this node, since it needs a depth of
    // its own apart from the cannon's.
    m_bombBackAnim =
        layout::add(game->getFightLayer(), cannonAnimation(), {width / 2, 0}, kFightZBombBackdrop);
    m_bombShellLeftAnim = layout::add(this, shellAnimation(), {width / 3, 0});
    m_bombShellRightAnim = layout::add(this, shellAnimation(), {width / 3 * 2, 0});

    int interval = m_bombCannonAnim->getAnimationTime(kFireLeft);
    if (game->rules().spreadsBombWaves) {
        const int ends =
            m_bombCannonAnim->getAnimationTime(kOpening) + m_bombCannonAnim->getAnimationTime(kClosing);
        // Where the rules spread the waves, twice the time of opening and closing is shared out
        // over the 11 gaps between shells. With 15 frames a shot and 44 for both ends the interval
        // is 15 + 88 / 11 = 23.
        interval += 2 * ends / (kShellCount - 1);
    }
    // cycleDamage() takes a remainder by this value, so an animation of length 0 must not make it
    // 0.
    m_bombWaveInterval = std::max(interval, 1);
    return true;
}

void Bomb::launch()
{
    m_bombActive = true;
    m_bombLoopCount = 0;
    m_bombFrames = 0;
    m_bombWaves = 0;
    m_bombCannonAnim->startAnimation(kOpening, false);
    m_bombBackAnim->startAnimation(kBackdropIn, false);
    client::sound().playEffect(kSoundBomb);
    m_game->field().clearEnemyBullets(true);
}

void Bomb::cycleDamage()
{
    if (!m_bombDamageOn)
        return;
    ++m_bombFrames;
    m_game->shakeFightLayer({XTool::getNextRnd(-kShake, kShake), XTool::getNextRnd(-kShake, kShake)});
    // The counter is raised before the test, so the first wave falls one full interval after the
    // damage starts: at an interval of 23, on frames 23, 46 and so on until bombWaves is reached.
    if (m_bombFrames % m_bombWaveInterval == 0 && m_bombWaves < m_game->rules().bombWaves)
        dealWave();
    m_game->field().clearEnemyBullets(false);
}

void Bomb::dealWave()
{
    // The division drops the remainder: a bombHurt of 1000 gives 83 a wave, to which the bonus is
    // added whole.
    const auto damage = [this](int bombHurt) { return bombHurt / kWavesToKill + m_game->rules().bombBonus; };
    for (EnemyPlane* enemy : m_game->field().enemies()) {
        if (!enemy->isDead() && enemy->getAttackType() != kAttackTypeInvulnerable)
            m_game->hurtEnemy(enemy, damage(enemy->getBombHurt()));
    }
    if (const Boss* boss = m_game->getBoss(); boss && !boss->isDead() && boss->isDamageable())
        m_game->hurtBoss(damage(boss->getBombHurt()));
    logLine("bombInterval %d", m_bombWaveInterval);
    ++m_bombWaves;
}

void Bomb::cycleAnimations()
{
    m_bombCannonAnim->cycle();
    // m_bombActive keeps the resting cannon, which is not playing either, from firing by itself.
    if (m_bombActive && !m_bombCannonAnim->isPlaying())
        nextCannonAnimation();
    m_bombBackAnim->cycle();
    m_bombShellLeftAnim->cycle();
    m_bombShellRightAnim->cycle();
}

void Bomb::nextCannonAnimation()
{
    if (m_bombLoopCount < kShellCount) {
        // The count is raised after the test, so shells 0, 2, 4 go left and 1, 3, 5 right; the
        // twelfth, with index 11, goes right.
        const bool left = m_bombLoopCount++ % 2 == 0;
        m_bombCannonAnim->startAnimation(left ? kFireLeft : kFireRight, false);
        (left ? m_bombShellLeftAnim : m_bombShellRightAnim)->startAnimation(kShellFlight, false, false);
        // Set again with each shell, though the first is the one that matters. It stays on while
        // the cannon sinks.
        m_bombDamageOn = true;
    } else if (m_bombCannonAnim->getAnimationId() != kClosing) {
        m_bombCannonAnim->startAnimation(kClosing, false);
        m_bombBackAnim->startAnimation(kBackdropOut, false, false);
    } else {
        // Reached when the closing animation itself has ended. Both flags drop together, which
        // ends the damage and lets isActive() report false.
        m_bombCannonAnim->stopAnimation();
        m_bombDamageOn = false;
        m_bombActive = false;
    }
}
