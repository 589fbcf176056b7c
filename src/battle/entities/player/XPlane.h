#pragma once

#include "anim/AnimationDelegate.h"
#include "battle/entities/AttackAble.h"
#include "battle/entities/player/Armament.h"
#include "battle/entities/player/Banking.h"
#include "battle/entities/player/PlaneStatistics.h"
#include "battle/entities/player/WingEffects.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

class DashEffect;
class EnemyBullet;
class NEngineData;
class ParticleSprite;
class Wingman;
class XActionListener;
class XSprite;
class shieldDelegate;

// The player's fighter with its guns, wingmen and shield. The scene decides what happens to it and steps it
// once a frame. The node stays at its parent's origin and places its children; positions are design points.
// Its combat numbers live in the keyed value store, so the plane made last owns them. The delegates and the
// listener are not held.
class XPlane : public engine::Node, public AttackAble, public AnimationDelegate {
public:
    enum UpgradeResult { kUpgradeRaised = 0, kUpgradeAlreadyTop = 1, kUpgradeCapped = 2 };
    enum SprintKind : char { kSprintAtOnce = 0, kSprintWithLeadIn = 1 };
    static constexpr signed char kNoWingmen = -1;

    // Null when the plane has no record, or its animation cannot be loaded.
    static XPlane* create(PlaneAttackPointDelegate* delegate, int planeId = 0)
    {
        return engine::make<XPlane>(delegate, planeId);
    }
    bool init(PlaneAttackPointDelegate* delegate, int planeId);
    // Told when the fly-off of pass() is over.
    void setListener(XActionListener* listener) { m_listener = listener; }
    void setShieldDelegate(shieldDelegate* delegate) { m_shieldDelegate = delegate; }
    void cycle(float);

    // Steering. The first touch of a drag latches the finger's offset, so the plane never jumps to the
    // finger. Both are ignored while the plane flies by itself; moveToPos() answers whether it took the
    // touch.
    bool moveToPos(engine::Point finger);
    void stopMoving();
    // Flies there by itself.
    void flyTo(engine::Point target);
    bool isAutoPilot() const { return m_autoPilot; }
    void turnTo(char direction) { m_banking.turnTo(m_energy ? char(kTurnNone) : direction); }
    void setMoveRate(float rate);
    void setMoveRange();
    // The defense battle's aim: turns the plane and its guns toward the point.
    void rotateToPoint(engine::Point point);

    // initPos() puts the plane and its wingmen at the point; setPos() only draws the plane there.
    void initPos(engine::Point position);
    void setPos(float x, float y);
    float getPosX() const { return m_pos.x; }
    float getPosY() const { return m_pos.y; }
    bool isInView() const;
    int getCurTileID() const { return m_banking.animationId(); }
    // The hull's box, from the position, and its centre in the view, at which enemies aim.
    const engine::Rect* getBodyRect() const;
    float getBodyX() const { return m_pos.x + bodyCentre().x; }
    float getBodyY() const { return m_pos.y + bodyCentre().y; }
    // What can be hit is the small marker: its box, from its place, which is from the plane's position.
    // getHitBox() adds the three up.
    const engine::Rect& getBodyAERect();
    engine::Point getBodyAEPosition();
    engine::Rect getHitBox() { return getBodyAERect().movedBy(m_pos + getBodyAEPosition()); }

    // Hit points. setHp() also sets the maximum; the rate is that of the value that the bar shows.
    void setHp(int hp);
    void setHpCur(int hp);
    int getHp() const;
    int getHpMax() const;
    float getHpRate() const;
    // Heals that share of the maximum, and answers whether it did.
    bool addHp(float rate);
    void setHealAllowed(bool allowed) { m_healAllowed = allowed; }
    void hurt(int damage);
    bool isHurtable() const;

    // Invincibility ("alpha"). setAlphaTime() takes frames; setUnHurtTime() the seconds that follow a hit.
    bool isAlpha() const;
    void setBAlpha(bool invincible);
    void setAlphaTime(int frames);
    void resetAlphaTime();
    void setUnHurtTime(float seconds) { m_unHurtSeconds = seconds; }

    // born() flies in from below. standby() flies out, and ends in born() or, without hit points, in die().
    void born();
    void standby();
    void die();
    bool isDead() const { return m_dead; }
    bool isDestoryBlast() const { return getDestroyBlastType() >= 0; }
    int getDestroyBlastType() const;
    // The loot rows that a hit shakes loose.
    std::span<const int> getLootType(int withExtras) const;
    // Sparks at a point of the view, where a bullet has grazed the plane.
    void showCTPEffect(float x, float y);

    void shieldOn(float);
    // Flickers under a hit, then goes off.
    void shieldShow();
    void shieldOff();
    bool isShieldShown() const;
    float getShieldExtraTime() const;

    // The dash climbs and hovers until sprintOff() or friendOff() sinks the plane, or friendLeave() sends it
    // out at the top.
    void sprint(char kind);
    void sprintOff();
    void friendOff();
    void friendLeave();
    bool isSprinting() const { return m_dashing; }
    void onlyOpenSprintEff();
    void onlyCloseSprintEff();
    // The fly-off at the end of a stage.
    void pass();

    void initWeapon();
    void setCurWeapon(int group);
    UpgradeResult upgradeWeapon(int grades);
    // 0 to 3, plus 4 in energy mode.
    int getWeaponGrade() const { return m_weaponGrade + (m_energy ? Armament::kGradeCount : 0); }
    void cycleShoot(float);
    void showShootAE();
    void setSoundOn(bool on) { m_soundOn = on; }
    // The wingmen's guns too.
    void resetAttackPoints();
    // The scene pauses the guns with the first, the plane's own manoeuvres with the second.
    void setPauseShoot(bool pause);
    bool isPauseShoot() const;
    void setPauseShootByPlane(bool pause);
    bool isPauseShootByPlane() const;
    // True while neither pause is set.
    bool isHoldTime() const { return !isPauseShoot() && !isPauseShootByPlane(); }
    void initFriendAttack();

    void energy();
    void energyShow();
    void deEnergy();
    bool isEnergy() const { return m_energy; }

    void initWingman();
    // 0 to 2, or kNoWingmen.
    void setWingmanGrade(signed char grade);
    void upgradeWingman();
    void reduceWingman();
    void hideWingman();
    void showWingman();
    void cycleWingman();
    const std::vector<engine::Ref<Wingman>>& getWingmen() const;

    // Perks that no plane has.
    bool isHurtWingman(EnemyBullet*) const { return false; }
    bool isHurtShiled(EnemyBullet*) const { return false; }
    bool isCrystalHp() const { return false; }
    int getCrystalHp(int) const { return 0; }
    float getHurtlessChance() const;
    float getHurtlessRate() const { return 1; }

    void rebornAlpha() { ++m_statistics.revives; }
    void recordPilotShield() { ++m_statistics.pilotShields; }

    int getAttackX() override { return static_cast<int>(attackPoint().x); }
    int getAttackY() override { return static_cast<int>(attackPoint().y); }
    int getAttack(char) override { return kFullAttack; }
    int getAttackType() override { return kAttackTypePlane; }
    void animationDidFinish(AnimationElement* element) override;

    static const std::string hpKey, hpMaxKey, shieldKey, mainAttackStr, assistAttackStr;
    static const std::string alphaTimeKey, alphaKey, bPauseShootKey, bPauseShootByPlaneKey;
    static const std::string bodyPosXKey, bodyPosYKey;
    static const std::string bodyRectXKey, bodyRectYKey, bodyRectWidthKey, bodyRectHeightKey;
    // Nothing writes these.
    static const std::string hurtlessChanceStr, hurtlessRateStr, shieldExtraTimeStr, hurtToDieHpRateStr;
    static const std::string unredeceChanceStr, upgradeChanceStr, upgradeGradeStr;
    static const std::string addHpRateStr, addHpATTRateStr, energyTransRateStr;

    // Not used by the game.
    void setAnimationScale(float scale);
    void takeOff(engine::Point target) { m_target = target; }
    void fixWingmanPos(float x);
    void setBodyAEVisible(bool visible);
    bool isMarsEngine() const { return false; }
    static void ctpCallFuncN(engine::Node* node) { node->removeFromParent(); }
    bool isShield() const;
    void setPilotShield();
    void showRewardScore(int) {}
    void cycleAddHpATT();
    void reduceWeapon(int grades);
    int getWingmanAttack() const;
    int getMainAttack() const;
    int getWeaponAttack() const;
    void setEnergyTransRate(float rate);
    float getEnergyTransRate() const;
    bool isEnergyTrans() const;
    float getHurtToDieHpRate() const;
    float getUnredeceChance() const;
    float getUpgradeChance() const;
    int getUpgradeGrade() const;
    float getAddHpRate() const;
    float getAddHpATTRate() const;

private:
    enum class DashPhase { Climb, Hover, Sink, Leave };
    enum class PassPhase { None, Rise, Wait };
    static constexpr int kWingmanGradeCount = 3;

    using Node::init;
    bool buildHull();
    void buildGunFlashes();
    void loadRes();
    void buildParticles();
    AnimationElement* adopt(AnimationElement* animation, engine::Node* parent, int z);
    void cycleBodyAE();
    void cycleParticles();
    engine::Point bodyCentre() const;
    engine::Point attackPoint() const;

    void halt();
    void placeAt(engine::Point position);
    void cycleMove();
    void cycleTurnTo();
    void cycleSprint();
    void enterDashPhase(DashPhase phase, int speed);
    void endDash();
    void cyclePass();
    void cyclePassRise();

    void makeInvincible(double seconds);
    void cycleAlpha();
    void cycleStandby();
    void cycleHpShow();
    void hideShield();

    void onAttackFrame();
    void hideGunFlashes();
    void callInWingman(Wingman* wingman);

    PlaneAttackPointDelegate* m_gunDelegate = nullptr;
    XActionListener* m_listener = nullptr;
    shieldDelegate* m_shieldDelegate = nullptr;
    const NEngineData* m_record = nullptr;
    int m_planeId = 0;

    // Descendants. The dash effect and every animation but the hull are null when their files are missing.
    XSprite* m_planeLayer = nullptr;
    XSprite* m_shield = nullptr;
    engine::Node* m_wingmanLayer = nullptr;
    engine::Node* m_flashNode = nullptr;
    DashEffect* m_dashEffect = nullptr;
    AnimationElement* m_hull = nullptr;
    AnimationElement* m_hitMarker = nullptr;
    std::array<AnimationElement*, 2> m_gunFlashes{};
    std::vector<AnimationElement*> m_animations;
    WingEffects m_wingEffects;
    std::vector<engine::Ref<ParticleSprite>> m_particles;
    // Left and right; both are also in m_particles.
    std::array<ParticleSprite*, 2> m_wingTips{};

    engine::Point m_pos;
    engine::Point m_target;
    engine::Point m_fingerOffset;
    engine::Rect m_moveRange;
    float m_moveRate = 1;
    float m_speed = 0;
    float m_gunRotation = 0;
    bool m_moving = false;
    bool m_autoPilot = false;
    bool m_glowing = false;
    Banking m_banking;

    bool m_dead = false;
    bool m_standingBy = false;
    bool m_healAllowed = true;
    int m_shownHp = 0;
    int m_lastDamage = 0;
    float m_unHurtSeconds = 0;
    // Read from the keyed value store at most once a frame.
    std::optional<engine::Rect> m_markerBox;
    std::optional<engine::Point> m_markerPlace;
    PlaneStatistics m_statistics;

    bool m_dashing = false;
    DashPhase m_dashPhase = DashPhase::Climb;
    int m_dashCounter = 0;
    int m_dashSpeed = 0;
    PassPhase m_passPhase = PassPhase::None;
    int m_passCounter = 0;
    int m_passLength = 0;
    float m_passStartY = 0;

    Armament m_armament;
    int m_weaponGrade = 0;
    bool m_energy = false;
    bool m_energyShown = false;
    // While set, banking leaves the hull's animation alone.
    bool m_hullHeld = false;
    bool m_flashLatched = false;
    bool m_soundOn = true;
    signed char m_wingmanGrade = kNoWingmen;
    std::array<std::vector<engine::Ref<Wingman>>, kWingmanGradeCount> m_wingmenOfGrade;
};
