#pragma once

#include "anim/AnimationDelegate.h"
#include "services/XCacheObject.h"

#include <array>
#include <memory>
#include <vector>

class AttackAble;
class LaserBeam;
class WeaponBulletAnim;
class XSprite;
struct WeaponBulletData;

// One shot of the plane or a wingman. A gun makes it and gives it its way of flying; the scene then owns it,
// steps it, finds it targets and asks it what a hit means. Directions are whole degrees with 90 up, speeds
// points per 60-fps frame. The node stays at its parent's origin.
class WeaponBullet : public XCacheObject, public AnimationBatchSpriteDelegate {
public:
    // A homing shot's target before it has one, and after the scene has given up finding it one.
    static constexpr int kNoTarget = -1;
    static constexpr int kGivenUp = -2;

    // After `frames` of flight the shot turns into the blast group, whose explosions, `delay` frames later,
    // each fire one burst of that weapon-bullet row.
    struct DivideData {
        int frames = -1;
        int blastGroup = -1;
        int delay = -1;
        int weaponBulletId = -1;
    };

    // Null without a record, or when its animation cannot be loaded.
    static WeaponBullet* create(WeaponBulletData* record, int attack, float x, float y, int shotIndex,
                                bool mirror);
    static void purgeCache();
    WeaponBullet();
    ~WeaponBullet() override;
    bool init(WeaponBulletData* record);

    // For the gun. The rotation, clockwise about the gun, comes first: the directions, hovers and curves
    // given afterwards are relative to it.
    void setGunRotation(float degrees, engine::Point gun);
    void setDir(int degrees);
    void setAim() { m_aim = true; }
    // Drifts dx to the left (to the right when mirrored) and dy up before it flies.
    void setStandby(int frames, float dx, float dy);
    // `step` is the share of the curve flown in a 60-fps frame.
    void setFollow(float step);
    void setBezier(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                   float step);
    void setWait(float seconds);
    void setAnimationID(int id);
    void setAttack(int attack) { m_attack = attack; }
    void setFollowFather(WeaponBullet* father) { m_father = father; }
    void setLaser(char kind, float scrollStep);
    // The shot keeps its owner alive.
    void setOwner(AttackAble* owner);
    void setDivideData(int frames, int blastGroup, int delay, int weaponBulletId);

    void cycle(float);
    void die();
    bool isDead() const { return m_dead; }
    WeaponBulletData* getRecord() const { return m_record; }
    float getPosX() const { return m_position.x; }
    float getPosY() const { return m_position.y; }
    int getDir() const { return m_direction; }
    bool isMirror() const { return m_mirror; }
    // Allows the shot a margin around the rectangle.
    bool isInView(float x, float y, float width, float height) const;
    // From the position; null when the frame has none.
    const engine::Rect* getAttackRect() const;
    float getAttackHeight() const;

    // Aiming and homing. A link of a chain has a father, and copies it instead.
    bool isAim() const { return m_aim; }
    // Only the first call counts.
    void setAimDir(int degrees);
    bool isFollow() const { return m_homing; }
    // The first enemy offered becomes the target; offers of any other are ignored.
    void setFollowEnd(int enemyId, float x, float y);
    int getEnemyId() const { return m_enemyId; }
    bool hasFather() const { return m_father; }
    void setFollowChildEnd();
    void setFollowChildDir();

    // Hits.
    int getAttack() const;
    bool isBomb() const;
    bool isHitBlast() const { return getHitBlastType() >= 0; }
    int getHitBlastType() const;
    bool isThrough() const;
    bool isDamage() const;
    void resetDamageCount() { m_damageCounter = 0; }
    // For a shot that hits each target once: whether it has hit this one. Asking counts as a hit.
    bool isThroughOnce(engine::Object* target);
    // A piercing shot is slowed while it is inside a target, and weakens with every hit counted.
    void setSlowed(bool slowed) { m_slowed = slowed; }
    void countHit() { ++m_hits; }

    // Self-destruction, trail and splitting.
    bool isSuicide() const;
    bool isSuicideBomb() const;
    // True once for each trail explosion that is due.
    bool isPassBlast();
    int getPassBlastType() const;
    bool hasDivideData() const { return m_divides; }
    const DivideData& getDivideData() const { return m_divide; }
    bool isDivideDue() const;

    // Lasers. The height is the beam's length, which every step restores to the view's height.
    bool isLaser() const { return m_beam != nullptr; }
    AttackAble* getOwner() const { return m_owner; }
    void setPosByOwner();
    void setLaserHeight(float height) { m_laserHeight = height; }
    float getLaserHeight() const { return m_laserHeight; }
    // Cuts the picture off at the beam's length.
    void setLaserAEScissor();
    void showLaserHit() {}

    // A laser's blast. When needsBlastEffect(), the scene makes a WeaponBulletAnim and links it; once that
    // has opened, a hit plays the blast group, restarts the count and sends the effect off.
    bool needsBlastEffect() const;
    void setBlastEffect(WeaponBulletAnim* effect);
    WeaponBulletAnim* getBlastEffect() const { return m_blastEffect; }
    bool isLaserBlastHurt() const;
    int getLaserBlastType() const;
    void resetLaserHurtCount() { m_laserHurtCounter = 0; }

    void animationDidFinish(AnimationBatchSprite* sprite) override;

    // Not used by the game.
    const engine::Rect* getAttackRectOnly() const;
    void fadeLaserHit();

private:
    using XCacheObject::init;
    static WeaponBullet* addWeaponBullet(WeaponBulletData* record);
    void arm(WeaponBulletData* record, int attack, engine::Point position, int shotIndex, bool mirror);
    void moveTo(engine::Point position);
    void head(float degrees);
    engine::Point turnedWithGun(engine::Point offset) const;
    float stepScale() const;
    void cycleMove();
    void cycleHover();
    void cycleCurve();
    void cycleStraight();
    void cycleLaser();
    bool isLaserHurtReached() const;

    engine::Ref<WeaponBulletData> m_record;
    XSprite* m_layer = nullptr;
    AnimationBatchSprite* m_sprite = nullptr;
    int m_shotIndex = 0;
    bool m_mirror = false;
    bool m_dead = false;

    engine::Point m_position;
    // A unit vector; m_direction is the same in whole degrees.
    engine::Point m_heading;
    int m_direction = 0;
    float m_gunRotation = 0;
    float m_speed = 0;
    int m_moveCounter = 0;
    int m_accelCounter = 0;
    // Counts from -1, and not while the shot waits or hovers.
    int m_flightFrames = -1;
    bool m_waiting = false;
    int m_waitFrames = 0;

    bool m_hovering = false;
    int m_hoverFrames = 0;
    engine::Point m_hoverStart;
    engine::Point m_hoverWay;

    bool m_onCurve = false;
    bool m_homing = false;
    std::array<engine::Point, 4> m_curve;
    float m_curveTime = 0;
    float m_curveStep = 0;
    int m_enemyId = kNoTarget;
    bool m_aim = false;
    bool m_aimDone = false;
    engine::Ref<WeaponBullet> m_father;

    int m_attack = 0;
    int m_hits = 0;
    bool m_slowed = false;
    int m_damageCounter = 0;
    int m_trailCounter = -1;
    // Held, so that a later target cannot be born at the address of one of them.
    std::vector<engine::Ref<engine::Object>> m_targetsHit;
    bool m_divides = false;
    DivideData m_divide;

    std::unique_ptr<LaserBeam> m_beam;
    float m_laserHeight = 0;
    int m_laserHurtDelay = -1;
    int m_laserHurtCounter = 0;
    engine::Ref<WeaponBulletAnim> m_blastEffect;
    AttackAble* m_owner = nullptr;
    engine::Ref<engine::Object> m_ownerHold;
};
