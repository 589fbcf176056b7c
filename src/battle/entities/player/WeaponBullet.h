#pragma once

#include "anim/AnimationDelegate.h"
#include "battle/entities/player/WeaponBulletState.h"
#include "services/XCacheObject.h"

class XSprite;

// One shot of the plane or a wingman. A gun makes it and gives it its way of flying; the scene then owns it,
// steps it, finds it targets and asks it what a hit means. Directions are whole degrees with 90 up, speeds
// points per 60-fps frame. The node stays at its parent's origin.
class WeaponBullet : public XCacheObject, public AnimationBatchSpriteDelegate, private WeaponBulletState {
public:
    using WeaponBulletState::DivideData;
    using WeaponBulletState::kGivenUp;
    using WeaponBulletState::kNoTarget;

    // Null without a record, or when its animation cannot be loaded.
    static WeaponBullet* create(WeaponBulletData* record, int attack, float x, float y, int shotIndex,
                                bool mirror);
    static void purgeCache();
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
    float getPosX() const { return m_pos.x; }
    float getPosY() const { return m_pos.y; }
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
    bool isLaser() const { return m_beam.has_value(); }
    AttackAble* getOwner() const { return m_shooter; }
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
    static constexpr int kAhead = 90;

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

    XSprite* m_layer = nullptr;
    AnimationBatchSprite* m_sprite = nullptr;
};
