#pragma once

#include "anim/AnimationDelegate.h"
#include "services/XCacheObject.h"

#include <vector>

class AnimationElement;
struct BulletData;

// One bullet of an enemy plane or a boss; the battle scene owns and steps it. It may accelerate, hold another
// direction at first, ride along with something, bounce, be shot down, or be a laser that plays its
// animations and vanishes. Speeds are points per 60-fps frame; directions are degrees counter-clockwise from
// east.
class EnemyBullet : public XCacheObject, public AnimationDelegate {
public:
    static constexpr char kOwnerEnemy = 0;
    static constexpr char kOwnerBoss = 1;
    static constexpr int kNoEnemy = -1;

    // How far beyond the view's sides the walls of bouncing bullets stand.
    static inline float viewOffX = 0;

    // Null when the record's animation cannot be loaded.
    static EnemyBullet* create(BulletData* data, int attack, float x, float y, char ownerType, int shotIndex);
    bool init(BulletData* data);
    static void purgeCache();

    // Sends the bullet off at the record's speed for its volley, or else at the speed that it has.
    void setDir(float degrees, bool atRecordSpeed = true);
    void setAim(float x, float y);
    void setVelocity(float vx, float vy) { m_velocity = {vx, vy}; }
    void setAcceleration(float ax, float ay) { m_acceleration = {ax, ay}; }
    void setVelocity(float factor) { m_velocity = m_velocity * factor; }
    void setAcceleration(float factor) { m_acceleration = m_acceleration * factor; }
    void setHoldDir(float degrees) { m_holdDir = degrees; }
    void setEnemyID(int id) { m_enemyId = id; }
    // Plays animation ids[k] counts[k] times, in order, and then dies.
    void setLaser(const std::vector<int>& ids, const std::vector<int>& counts);
    // The rate is ignored: the hit points go back to the record's.
    void initHpRate(float rate);

    void cycle(float dt);
    // Shifts the bullet by as much as the given position has moved since the last call.
    void setFollowPos(float x, float y);
    bool hurt(int damage);
    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }

    float getPosX() const { return getPositionX(); }
    float getPosY() const { return getPositionY(); }
    float getDir() const { return m_dir; }
    engine::Point getVelocity() const { return m_velocity; }
    // Both are relative to the position, and null while the animation shows no such box.
    const engine::Rect* getAttackRect() const;
    const engine::Rect* getBodyRect() const;
    bool isInView(float x, float y, float width, float height) const;

    int getAttack() const { return m_attack; }
    // Negative for a bullet that cannot be shot.
    int getHp() const { return m_hp; }
    char getOwnerType() const { return m_ownerType; }
    int getEnemyID() const { return m_enemyId; }
    int getFollowFrames() const { return m_followFrames; }
    bool isLaser() const { return !m_laserStages.empty(); }
    int getLaserFrames() const { return m_laserFrames; }
    bool isCloseToPlane() const { return m_closeToPlane; }
    void setCloseToPlane(bool close) { m_closeToPlane = close; }

    bool isHitBlast() const { return getHitBlastType() >= 0; }
    int getHitBlastType() const;
    bool isDestoryBlast() const { return getDestroyBlastType() >= 0; }
    int getDestroyBlastType() const;
    // Whether the explosion of a bullet that is shot down may sound.
    bool isBlastDestory() const;

    void animationDidFinish(AnimationElement* animation) override;

    // The pool is switched off, so the game never comes here.
    static EnemyBullet* addEnemyBullet(BulletData* data);

private:
    enum class Hold { None, Pending, Holding };

    struct LaserStage {
        int animationId = 0;
        int count = 0;
    };

    void launch(BulletData* data, int attack, float x, float y, char ownerType, int shotIndex);
    void reset();
    void playFlight();
    void head(float degrees, float speed);
    void turnTo(float degrees);
    void move();
    void bounce();
    void startHold();
    void cycleHold();
    void advanceLaser();

    engine::Ref<BulletData> m_data;
    AnimationElement* m_animation = nullptr; // a child
    int m_attack = 0;
    int m_hp = 0;
    int m_shotIndex = 0;
    int m_enemyId = kNoEnemy;
    char m_ownerType = kOwnerEnemy;
    bool m_closeToPlane = false;
    bool m_dead = false;

    engine::Point m_velocity;
    engine::Point m_acceleration;
    float m_dir = 0;
    int m_moveCounter = 0;
    int m_accelCounter = 0;
    int m_bouncesLeft = 0;

    Hold m_hold = Hold::None;
    int m_holdFramesLeft = 0;
    float m_holdDir = 0;
    float m_dirAfterHold = 0;

    int m_followFrames = 0;
    bool m_followStarted = false;
    engine::Point m_followedPos;

    std::vector<LaserStage> m_laserStages;
    std::size_t m_laserIndex = 0;
    int m_laserRepeat = 0;
    int m_laserFrames = 0;
};
