/*
 * Turns the battle's entities into what the pilot needs: boxes that hurt with their velocities,
 * one target and one piece of loot. look() starts afresh on each call, apart from the previous
 * sightings, which follow() compares with the new ones to measure speed. The plane's place must be
 * known before targets are weighed, and enemies come before loot, because watchLoot() asks whether
 * there is a target.
 */
#include "playtest/Lookout.h"

#include "battle/entities/effects/Blast.h"
#include "battle/entities/effects/LootItem.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyLaser.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/Entities.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/LootField.h"
#include "gamedata/records/effects/LootData.h"

#include <algorithm>

using namespace engine;
using namespace entities;

namespace {

constexpr float kShotSpeed = 15;
constexpr float kWarningLineReach = 26;
constexpr float kFenceBead = 16;
constexpr float kShipBerth = 8;
// In points of way that the pilot would go for it.
constexpr float kBossAppeal = 900;
constexpr float kEnemyAppeal = 700;
constexpr float kUpgradeAppeal = 520;
constexpr float kCrystalAppeal = 130;

// A warning may be a line down from the muzzle, or a mark that also reaches above its place.
// A wide one has a body as wide as itself.
Rect warnedArea(EnemyBullet& laser)
{
    // Reaches from the bottom of the view up to the muzzle. Without a body, a warning at (100,
    // 500) covers x from 74 to 126 and y from 0 to 500.
    const Point place = positionOf(laser);
    const Rect* body = laser.getBodyRect();
    const float reach = std::max(kWarningLineReach, body ? body->width / 2 : 0);
    return {place.x - reach, 0, 2 * reach, place.y + (body ? body->maxY() : 0)};
}

} // namespace

// Needs a plane in the game, and a step count above 0, as the speeds are divided by it.
void Lookout::look(GS_Game& game, float stepsSinceLastLook)
{
    // Just one look is remembered, so a thing that is passed over once starts again with velocity
    // 0.
    m_before = std::exchange(m_now, {});
    m_steps = stepsSinceLastLook;
    m_plane = positionOf(*game.getPlane());
    m_threats.clear();
    m_target = m_loot = std::nullopt;
    m_targetAppeal = 0;
    watchBullets(game);
    watchEnemies(game);
    watchFences(game);
    watchLoot(game);
}

// The thing's velocity; 0 at first sight.
Point Lookout::follow(Object* thing, Point place)
{
    // m_before stays untouched during a look, so following the same thing twice gives the same
    // velocity.
    m_now[thing] = {thing, place};
    const auto before = m_before.find(thing);
    return before == m_before.end() ? Point() : (place - before->second.place) / m_steps;
}

void Lookout::watchBullets(GS_Game& game)
{
    for (EnemyBullet* bullet : game.field().enemyBullets()) {
        if (bullet->isDead())
            continue;
        const Point place = positionOf(*bullet);
        // Followed even when it has no attack box yet, so that its speed is known when it gets
        // one.
        const Point velocity = follow(bullet, place);
        if (const Rect* box = bullet->getAttackRect())
            m_threats.push_back({box->movedBy(place), velocity});
        else if (bullet->isLaser())
            m_threats.push_back({warnedArea(*bullet), velocity});
    }
    for (Blast* blast : game.field().blasts()) {
        if (blast->getAttackPlane() >= 0 && !blast->getAttackRect().isZero())
            m_threats.push_back({placed(blast->getAttackRect(), *blast), {}});
    }
}

void Lookout::watchEnemies(GS_Game& game)
{
    const auto watch = [this](auto& ship, bool canBeShot, float appeal) {
        const Point velocity = follow(&ship, positionOf(ship));
        const Rect body = placed(ship.getBodyRect(), ship);
        // Ships without a ramming box threaten with their body. The berth widens the threat but
        // not the body that is aimed at.
        const Rect* ram = ship.getAttackRect();
        m_threats.push_back({grown(ram ? placed(*ram, ship) : body, kShipBerth), velocity});
        if (canBeShot)
            considerTarget(body, velocity, appeal);
    };
    for (EnemyPlane* enemy : game.field().enemies()) {
        // Ships that cannot be shot now, being invulnerable or having a living son, are still
        // threats.
        if (!enemy->isDead() && !enemy->isStandBy() && isInView(*enemy))
            watch(*enemy, !enemy->hasSonAlive() && enemy->getAttackType() != kAttackTypeInvulnerable,
                  kEnemyAppeal);
    }
    if (Boss* boss = game.getBoss(); boss && !boss->isDead())
        watch(*boss, true, kBossAppeal);
}

void Lookout::considerTarget(const Rect& body, Point velocity, float appeal)
{
    const Point way = body.center() - m_plane;
    // Leads the target by the time a shot needs to its present place. For an enemy 300 points
    // straight above, drifting right by 2 a step, that is 20 steps, so the aim is 40 to the right
    // and the appeal 700 - 40 - 75 = 585. One below the plane loses another 350.
    const Point meeting = body.center() + velocity * (way.length() / kShotSpeed);
    appeal -= std::abs(meeting.x - m_plane.x) + std::abs(way.y) / 4 + (way.y < 0 ? kEnemyAppeal / 2 : 0);
    if (appeal > m_targetAppeal) {
        m_targetAppeal = appeal;
        m_target = meeting;
    }
}

// A fence is seen as a string of beads.
void Lookout::watchFences(GS_Game& game)
{
    for (EnemyLaser* fence : game.field().enemyLasers()) {
        if (fence->isDead() || fence->getFrom()->isStandBy() || fence->getTo()->isStandBy())
            continue;
        const Point from = positionOf(*fence->getFrom());
        const Point way = positionOf(*fence->getTo()) - from;
        const Point fromVelocity = follow(fence->getFrom(), from);
        const Point toVelocity = follow(fence->getTo(), from + way);
        // Beads are 16 wide and 16 apart, which leaves no gap: a fence of 40 gets them at 0, 16
        // and 32. If the ends coincide, the loop does not run and nothing is divided by 0.
        for (float along = 0; along < way.length(); along += kFenceBead) {
            const float share = along / way.length();
            m_threats.push_back({grown(Rect(from + way * share, {}), kFenceBead / 2),
                                 fromVelocity + (toVelocity - fromVelocity) * share});
        }
    }
}

void Lookout::watchLoot(GS_Game& game)
{
    const float highest = Common::viewHeight() * 0.6f;
    float best = 0;
    for (LootItem* item : game.loot().items()) {
        if (!item->isInUse() || item->isDead() || item->isAttracted() || item->getPosY() > highest)
            continue;
        // While there is a target, a crystal is worth a way of less than 130 points. Without one
        // it counts as much as an upgrade.
        const float worth = item->getLootData()->isCrystal() && m_target ? kCrystalAppeal : kUpgradeAppeal;
        if (const float appeal = worth - (positionOf(*item) - m_plane).length(); appeal > best) {
            best = appeal;
            m_loot = positionOf(*item);
        }
    }
}
