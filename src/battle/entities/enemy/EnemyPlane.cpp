/*
 * Builds an enemy from its data record and keeps its hit points, damage, score and hit point bar.
 * The pictures are made first, since the effect, the bar and the first heading all work on the
 * root sprite. Hit points and score live in values bound to keys that end in the enemy's id. A hit
 * lowers the hit points and may set the dead flag, but removal is left to the frame step. Boxes
 * from the animation are relative to the position held by the track.
 */
#include "battle/entities/enemy/EnemyPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/enemy/AttackPoint.h"
#include "battle/entities/enemy/EnemyAnimations.h"
#include "battle/entities/enemy/EnemyRules.h"
#include "engine/actions/Actions.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/client/NClientInit.h"
#include "services/Frames.h"

#include <algorithm>

using namespace engine;

const std::string EnemyPlane::hpKey = "enemy_enemyHp";
const std::string EnemyPlane::hpMaxKey = "enemy_enemyHpMax";
const std::string EnemyPlane::scoreKey = "enemy_enemyScore";

namespace {

constexpr int kStraightDown = -90;
constexpr int kEffectZ = -2;
constexpr int kAircraftZ = 0;
constexpr int kEffectAnimation = 0;
constexpr int kScoreClassCount = 4;
constexpr float kHpBarFadeSeconds = 0.2f;

XSprite* addBarPart(XSprite& bar, const char* path)
{
    XSprite* part = XSprite::create(path);
    if (part) {
        // With the anchor on the left edge, moving back half the width centres the part: one 60
        // wide starts at -30.
        part->setAnchorPoint(kAnchorLeft);
        part->setPositionX(-part->getWidth() / 2);
        bar.addChild(part);
    }
    return part;
}

} // namespace

bool EnemyPlane::init(EnemyData* data, EnemyAttackPointDelegate* delegate, int id)
{
    if (!data || data->specialType == EnemyData::Special::NeverMade)
        return false;
    m_data = data;
    m_delegate = delegate;
    m_id = id;
    if (!initAnimations())
        return false;
    initSpecial();
    initHpBar();
    initValues();

    m_shootInterval = frames::fromSeconds(data->shootInterval);
    // The timer starts full, so the enemy need not wait out an interval before its first volley.
    m_shootTimer = m_shootInterval;
    if (data->hasSound)
        m_soundPath = "media/" + data->soundFile;
    // A negative id means no loot.
    if (data->lootId >= 0)
        addEnemyLoot(data->lootId);
    // Needs m_root, which setDir() may turn. Straight down comes out as rotation 0, the way the
    // pictures are drawn.
    setDir(kStraightDown);
    return true;
}

bool EnemyPlane::initAnimations()
{
    AnimationFile* file = AnimationFile::addAnimationFile(m_data->animFile);
    if (!file)
        return false;
    m_root = XSprite::create();
    m_root->setScale(m_data->scale);
    addChild(m_root);

    // All three layers share one z, so the order of these calls puts the body between the two
    // fires.
    const auto addLayer = [&](int id) {
        return addAnimation(AnimationElement::create(file, m_data->imageFiles), id, kAircraftZ);
    };
    m_fireBack = addLayer(enemyAnimation::fireBack(0));
    m_body = addLayer(enemyAnimation::body(0));
    m_fireFront = addLayer(enemyAnimation::fireFront(0));
    return true;
}

AnimationElement* EnemyPlane::addAnimation(AnimationElement* animation, int id, int z)
{
    animation->setDelegate(this);
    animation->startAnimation(id);
    m_root->addChild(animation, z);
    // cycle() steps whatever is in this list; an animation left out of it would stand still.
    m_elements.push_back(animation);
    return animation;
}

void EnemyPlane::initSpecial()
{
    for (int key : m_data->partnerKeys)
        m_laserPartners.push_back({.key = key});
    m_track.setHoming(m_data->homingXFrames, m_data->homingYFrames);
    // Until the scene names a target, homing pulls towards the middle of the view.
    m_track.setHomingTarget(Common::viewCenter());
    m_selfDestructFrames = m_data->selfDestructFrames;
    if (getSpecialType() == EnemyData::Special::Effect)
        initEffect();
}

void EnemyPlane::initEffect()
{
    m_effect = AnimationElement::create(m_data->effect.animFile, m_data->effect.imageFiles);
    // The negative z puts the effect behind the aircraft. If it cannot be created, m_effect stays
    // null and getShieldBodyRect() gives null.
    if (m_effect)
        addAnimation(m_effect, kEffectAnimation, kEffectZ)->setPosition(m_data->effectX, m_data->effectY);
}

void EnemyPlane::initHpBar()
{
    m_hpBar = XSprite::create();
    m_hpBar->setPositionY(m_data->hpBarOffsetY);
    m_hpBar->setVisible(false);
    m_root->addChild(m_hpBar);
    // The dark part goes in first, so that the fill lies over it.
    addBarPart(*m_hpBar, "enemy/enemyhpdark2.png");
    m_hpBarFill = addBarPart(*m_hpBar, "enemy/enemyhp2.png");
}

void EnemyPlane::initValues()
{
    const std::string suffix = std::to_string(m_id);
    m_hp.bind(hpKey + suffix);
    m_hpMax.bind(hpMaxKey + suffix);
    m_score.bind(scoreKey + suffix);
    // These write to the values bound above, so they must follow the binding.
    initHpRate(1);
    initAttackRate(1);
    initScoreRate(1);
}

void EnemyPlane::initHpRate(float)
{
    m_hp.set(m_data->hp);
    m_hpMax.set(m_data->hp);
}

void EnemyPlane::initAttackRate(float rate)
{
    m_attack = m_data->attack;
    m_collideAttack = m_data->collideAttack;
    // There are no guns yet during init; a later call reaches those of the latest volley.
    for (AttackPoint* gun : m_guns)
        gun->initAttackRate(rate);
}

void EnemyPlane::initScoreRate(float rate)
{
    const int score = static_cast<int>(m_data->score * rate);
    m_score.set(score);

    m_scoreClass = 0;
    const std::vector<int>& tiers = HeronData::sharedData()->clientInit()->enemyScoreTiers;
    if (tiers.size() != kScoreClassCount)
        return;
    // The class is the index of the tier that equals the score after both are multiplied by the
    // rate. With tiers 0, 100, 200 and 500 and a rate of 2, a record score of 200 becomes 400 and
    // matches tier 2. Tier 0 is not compared: class 0 also stands for no match. If two tiers are
    // equal, the higher index wins.
    for (int tier = 1; tier < kScoreClassCount; ++tier) {
        if (score == std::lround(tiers[tier] * rate))
            m_scoreClass = tier;
    }
}

bool EnemyPlane::isDamageable() const
{
    // The depth check is dropped during a dash, but an enemy on standby cannot be hurt even then.
    return !m_standby && (bSprint || enemyRules::isWithinReach(getPosY()));
}

bool EnemyPlane::hurt(int damage)
{
    if (!isDamageable() || m_dead || getAttackType() == kAttackTypeInvulnerable)
        return false;
    const int hp = getHp() - damage;
    m_hp.set(hp);
    // Hit points are not held at zero, so a heavy hit leaves them negative. From 10, a hit of 10
    // leaves 0 and kills. m_hurtToDie tells such a death from one at the end of the track. Zero
    // damage still counts as a hit and shows the bar, but does not flash.
    if (hp < 1) {
        die();
        m_hurtToDie = true;
    } else if (damage > 0) {
        m_flash.start(*m_body);
    }
    showHpBar();
    return true;
}

void EnemyPlane::showHpBar()
{
    // Only the first hit starts the fade; later ones must not set the bar back to transparent.
    if (m_hpBarShown || !m_data->showsHpBar(getForm()))
        return;
    m_hpBarShown = true;
    m_hpBar->setVisible(true);
    m_hpBar->setOpacity(0);
    m_hpBar->runAction(act::fadeIn(kHpBarFadeSeconds));
}

void EnemyPlane::fadeOutHpBar()
{
    if (!m_hpBarShown || m_data->showsHpBar(getForm()))
        return;
    // A fade-in may still be running and would work against the fade-out.
    m_hpBar->stopAllActions();
    m_hpBar->setOpacity(kOpaque);
    m_hpBar->runAction(act::fadeOut(kHpBarFadeSeconds));
}

void EnemyPlane::cycleHpBar()
{
    // The cast keeps the fraction, so 30 of 120 gives 0.25, and the lower bound of 1 prevents a
    // division by zero.
    if (m_hpBarShown && m_hpBarFill)
        m_hpBarFill->setProgress(static_cast<float>(getHp()) / std::max(1, m_hpMax.get()));
}

Rect EnemyPlane::getBodyRect() const
{
    return m_body->bodyRect(m_data->scale);
}

const Rect* EnemyPlane::getAttackRect() const
{
    return enemyRules::boxOrNull(m_body->attackRect());
}

const Rect* EnemyPlane::getShieldBodyRect() const
{
    return m_effect ? m_effect->bodyRect() : nullptr;
}

bool EnemyPlane::isInView(float x, float y, float width, float height) const
{
    // The body box is relative to the aircraft, so it is moved to the track position before it is
    // compared with the given area.
    return getBodyRect().movedBy(m_track.position()).intersects({x, y, width, height});
}

int EnemyPlane::getCollideAttack() const
{
    // A negative value means that the enemy does not ram, and it is scaled like any other, so ask
    // isCollideAttack() first. The two blast values below work the same way with their own checks.
    return enemyRules::contactDamage(m_collideAttack);
}

int EnemyPlane::getBlastAttack() const
{
    return enemyRules::contactDamage(m_data->blastAttack);
}

int EnemyPlane::getBlastAttackPlane() const
{
    return enemyRules::contactDamage(m_data->blastAttackPlane);
}

bool EnemyPlane::isOnTop() const
{
    return getSpecialType() == EnemyData::Special::Homing ||
           getSpecialType() == EnemyData::Special::SelfDestruct;
}

void EnemyPlane::addSonEnemy(EnemyPlane* son)
{
    // Sons are held by Ref, so hasSonAlive() can still ask one that has left the scene.
    if (son)
        m_sons.push_back(son);
}

bool EnemyPlane::hasSonAlive() const
{
    return std::ranges::any_of(m_sons, [](const EnemyPlane* son) { return !son->isDead(); });
}
