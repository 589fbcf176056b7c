#pragma once

class EnemyBullet;
class WeaponBullet;
class XPlane;

// Takes every player shot as soon as a gun has made it. The receiver adds the shot to its scene, and owns
// and steps it from then on.
class PlaneAttackPointDelegate {
public:
    virtual ~PlaneAttackPointDelegate() = default;

    virtual void addWeaponBullet(WeaponBullet* shot) = 0;
};

// Takes every enemy bullet in the same way, and names the target of aimed fire.
class EnemyAttackPointDelegate {
public:
    virtual ~EnemyAttackPointDelegate() = default;

    virtual void addEnemyBullet(EnemyBullet* bullet) = 0;
    virtual XPlane* getPlane() = 0;
};

// Told when the plane's shield has gone off.
class shieldDelegate {
public:
    virtual ~shieldDelegate() = default;

    virtual void shieldClosed() = 0;
};
