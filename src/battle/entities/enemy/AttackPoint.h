#pragma once

#include "battle/entities/enemy/VolleyPattern.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class AttackAble;
class EnemyAttackPointDelegate;
class EnemyBullet;
struct BossAttackPointData;
struct BulletData;
struct EnemyAttackPointData;
struct GunRun;

// One gun of an enemy plane or a boss. It waits its start delay, fires its volleys at a fixed interval and
// is then done; a boss gun goes through several such steps. Every bullet goes to the delegate.
class AttackPoint : public engine::Object {
public:
    static AttackPoint* create(AttackAble* owner, EnemyAttackPointData* data)
    {
        return engine::make<AttackPoint>(owner, data);
    }
    static AttackPoint* create(AttackAble* owner, BossAttackPointData* data)
    {
        return engine::make<AttackPoint>(owner, data);
    }
    bool init(AttackAble* owner, EnemyAttackPointData* data);
    bool init(AttackAble* owner, BossAttackPointData* data);

    void setDelegate(EnemyAttackPointDelegate* delegate) { m_delegate = delegate; }
    void cycle(float dt);
    // Steps each of the guns; true when all of them are done.
    static bool cycleAll(const std::vector<engine::Ref<AttackPoint>>& guns);
    bool isAttackOver() const { return m_done; }
    // Lets the current step run again from its start delay.
    void reset();
    // Loads a step of a boss gun.
    void setBullet(int step);
    void initAttackRate(float) {}

    // Both answer null when the bullet's animation cannot be loaded.
    EnemyBullet* createBullet(float x, float y);
    EnemyBullet* createBullet(float x, float y, float vx, float vy);

    // Not used by the game.
    void setAttackOver(bool done) { m_done = done; }
    bool isShootStart() const { return m_firstVolley; }

private:
    void loadRun(const GunRun& run);
    void finishStep();
    void takeGunPoint();
    engine::Point target() const;
    void fireVolley();
    void fire(const VolleyShot& shot);
    void makeLaser(EnemyBullet& bullet);

    AttackAble* m_owner = nullptr; // owns this gun
    EnemyAttackPointDelegate* m_delegate = nullptr;
    int m_enemyId = -1;
    engine::Point m_offset; // from the owner; a turret's barrel is y long
    engine::Point m_gunPoint;

    engine::Ref<BossAttackPointData> m_bossGun; // null on an enemy plane
    int m_stepIndex = 0;

    engine::Ref<BulletData> m_bullet;
    int m_attack = 0;
    int m_delayFrames = 0;
    int m_volleyCount = 0;
    int m_intervalFrames = 1;
    int m_holdFrames = 0; // a laser keeps the gun busy while it plays

    int m_delayCounter = 0;
    int m_volleyCounter = 0;
    int m_frameCounter = 0;
    int m_holdCounter = 0;
    bool m_firstVolley = false;
    bool m_done = false;
    VolleyPattern m_pattern;
};
