/*
 * Plays a glow and two rings at a given point and turns the enemy bullets on the field into
 * crystals meanwhile. start() raises a flag kept by GS_Game, and cycle() does nothing without it.
 * The flag falls with the end of the first ring, which hides the node.
 */
#include "battle/scene/skills/ShieldTransformation.h"

#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/LootField.h"
#include "gamedata/client/Client.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

enum { kRingAnimation = 0, kGlowAnimation = 1 };

constexpr const char* kAnimationPath = "gameUI/effect/liangzihua.am";
constexpr float kLateSweepSeconds = 0.9f;

} // namespace

bool ShieldTransformation::init(GS_Game* game)
{
    m_game = game;
    m_glow = layout::add(this, layout::animation(kAnimationPath, {"gameUI/effect/trans.png"}), {});
    m_glow->setBlendFuncOverlay();
    // Taken by reference to the pointer, so that the assignment fills m_rings itself.
    for (AnimationElement*& ring : m_rings) {
        ring = layout::add(this, layout::animation(kAnimationPath, {"gameUI/effect/waihuan.png"}), {});
        ring->setBlendFuncDstColorAlpha();
    }
    setVisible(false);
    return true;
}

void ShieldTransformation::start(Point centre)
{
    GS_Game::setShowTrans(true);
    setVisible(true);
    setPosition(centre);
    m_glow->startAnimation(kGlowAnimation, false);
    for (AnimationElement* ring : m_rings)
        ring->startAnimation(kRingAnimation, false);
    client::sound().playEffect(kSoundTransform);
    // One more sweep is set on the scheduler. It does not ask for the flag, so it also runs if the
    // rings have ended by then.
    scheduleOnce(&ShieldTransformation::bulletToCrystal, kLateSweepSeconds);
}

void ShieldTransformation::cycle()
{
    if (!GS_Game::isShowTrans())
        return;
    m_glow->cycle();
    for (AnimationElement* ring : m_rings)
        ring->cycle();
    // Both rings start the same animation together, so the first can speak for both.
    if (!m_rings.front()->isPlaying()) {
        GS_Game::setShowTrans(false);
        setVisible(false);
    }
    // The frame in which the effect ends still gets its sweep.
    bulletToCrystal();
}

void ShieldTransformation::bulletToCrystal()
{
    Battlefield& field = m_game->field();
    for (EnemyBullet* bullet : field.enemyBullets()) {
        // A bullet already dead is passed over, or it would yield crystals a second time.
        if (bullet->isDead())
            continue;
        // The crystals come first, because their place is read from the bullet.
        transCrystal(bullet);
        field.clearEnemyBullet(true, bullet);
    }
}

void ShieldTransformation::transCrystal(EnemyBullet* bullet)
{
    m_game->loot().dropBulletCrystals({bullet->getPosX(), bullet->getPosY()});
}
