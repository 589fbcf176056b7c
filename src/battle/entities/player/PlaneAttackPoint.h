#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class AttackAble;
class PlaneAttackPointDelegate;
class WeaponBullet;
struct WeaponBulletData;

// One gun of the plane, of a wingman or of a splitting explosion. It fires its record's pattern in bursts
// and hands every shot to its delegate. Angles are whole degrees, 90 straight ahead. The owner and the
// delegate must outlive the gun.
class PlaneAttackPoint : public engine::Object {
public:
    // `weapon` chooses the owner's attack value. A gun of `oneBurst` stops for good after its first burst.
    static PlaneAttackPoint* create(AttackAble* owner, WeaponBulletData* record, bool mirror, char weapon,
                                    bool oneBurst)
    {
        return engine::make<PlaneAttackPoint>(owner, record, mirror, weapon, oneBurst);
    }
    bool init(AttackAble* owner, WeaponBulletData* record, bool mirror, char weapon, bool oneBurst);
    void setDelegate(PlaneAttackPointDelegate* delegate) { m_delegate = delegate; }

    // `rotation`, clockwise, turns the whole volley about the gun.
    void cycle(float, float rotation);
    void reset();
    // Starts a new burst without waiting out the start delay again.
    void resetSelf();
    // The frames spent in the pause between bursts; 0 while firing.
    int getShootPauseTime() const { return m_pauseCounter; }
    // True when a gun of one burst has nothing left to fire.
    bool isBurstDone() const;

    // Null when the record's animation cannot be loaded.
    WeaponBullet* createWeaponBullet(float x, float y, float rotation);

private:
    // One shot of a fan.
    struct Ray {
        engine::Point start;
        int degrees = 0;
    };

    void fireVolley();
    bool hasEnoughParams() const;
    int param(int index) const;
    float thousandths(int index) const;
    int mirrored(int degrees) const;
    WeaponBullet* fire(engine::Point from);
    WeaponBullet* fire(const Ray& ray);
    Ray fanRay(int index, int radius) const;
    void dressLink(WeaponBullet* shot, int firstParam) const;

    void fireFan(int radius, int turn, bool homing);
    void fireSweep();
    void fireRow(int count, int gap, bool aimed);
    void fireLaser();
    void fireHovering(bool mirror);
    void fireBezier();
    void fireChain(const Ray& ray, int countParam, bool homing);

    PlaneAttackPointDelegate* m_delegate = nullptr;
    AttackAble* m_owner = nullptr;
    engine::Ref<WeaponBulletData> m_record;
    engine::Point m_point;
    float m_rotation = 0;
    int m_attack = 0;
    int m_interval = 0;
    int m_pause = 0;
    int m_delay = 0;
    int m_frameCounter = 0;
    int m_shotCounter = 0;
    int m_pauseCounter = 0;
    int m_delayCounter = 0;
    int m_sweepAngle = 0;
    int m_sweepTarget = 0;
    bool m_mirror = false;
    bool m_oneBurst = false;
    // Set by a laser, which is fired once and then lasts.
    bool m_latched = false;
};
