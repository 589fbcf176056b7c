#pragma once

#include "anim/AnimationDelegate.h"
#include "battle/entities/AttackAble.h"
#include "battle/entities/KeyedValue.h"
#include "battle/entities/enemy/EnemyTrack.h"
#include "battle/entities/enemy/HitFlash.h"
#include "engine/scene/Node.h"
#include "gamedata/records/enemy/EnemyData.h"

#include <string>
#include <vector>

class AnimationElement;
class AttackPoint;
class EnemyAttackPointDelegate;
class XSprite;

// One enemy aircraft: it flies its tracks, changes form, fires volleys and takes damage. The battle scene
// owns it, steps it once a frame, tests its collisions and removes it. The node itself stays at its parent's
// origin; the aircraft is at getPosX(), getPosY(), in design points.
class EnemyPlane : public engine::Node, public AttackAble, public AnimationDelegate {
public:
    // An enemy that this one wants a beam to, named by its link key.
    struct LaserPartner {
        int key = 0;
        bool linked = false;
    };

    // Each is followed by the enemy's id.
    static const std::string hpKey;
    static const std::string hpMaxKey;
    static const std::string scoreKey;
    // Set while the player dashes: enemies fly six times as fast and can be hurt above the view.
    static inline bool bSprint = false;

    // Null for a record that is never made, and when the record's animation cannot be loaded.
    static EnemyPlane* create(EnemyData* data, EnemyAttackPointDelegate* delegate, int id)
    {
        return engine::make<EnemyPlane>(data, delegate, id);
    }
    virtual bool init(EnemyData* data, EnemyAttackPointDelegate* delegate, int id);

    // These two go back to the record's values and ignore the rate.
    void initHpRate(float rate);
    void initAttackRate(float rate);
    void initScoreRate(float rate);
    void initTrack(const Table<TrackGroup>& groups, float x, float y);
    void initTrack(const Table<TrackGroup>& groups);
    // Waits hidden and still for that many frames.
    void setStandByTime(int frames);
    void setYDrift(float drift) { m_track.setYDrift(drift); }

    void cycle(float dt);
    // False when the hit does not count.
    bool hurt(int damage);
    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }
    bool isHurtToDie() const { return m_hurtToDie; }
    bool canBeRemove() const { return m_removable; }
    bool isStandBy() const { return m_standby; }
    bool isTrackOver() const { return m_track.isOver(); }

    int getId() const { return m_id; }
    float getPosX() const { return m_track.position().x; }
    float getPosY() const { return m_track.position().y; }
    int getDir() const { return m_dir; }
    int getForm() const { return m_track.form(); }
    // Relative to the position, and scaled like the picture.
    engine::Rect getBodyRect() const;
    // Relative to the position and not scaled; null while the animation shows none.
    const engine::Rect* getAttackRect() const;
    bool isInView(float x, float y, float width, float height) const;

    int getAttackX() override { return static_cast<int>(getPosX()); }
    int getAttackY() override { return static_cast<int>(getPosY()); }
    int getAttack(char) override { return m_attack; }
    int getAttackType() override { return m_data->attackType; }

    int getHp() const { return m_hp.get(); }
    int getBombHurt() const { return m_hpMax.get(); }
    // The record's score, whatever the score rate.
    int getScore() const { return m_data->score; }
    int getScoreClass() const { return m_scoreClass; }
    bool isCollideAttack() const { return m_collideAttack >= 0; }
    int getCollideAttack() const;
    bool isCollideDead() const { return m_data->collideDead; }

    bool isDestoryBlast() const { return getDestroyBlastType() >= 0; }
    int getDestroyBlastType() const { return m_data->destroyBlastType; }
    // What its death explosion deals to other enemies and to the player's plane.
    bool hasBlastAttack() const { return m_data->blastAttack >= 0; }
    int getBlastAttack() const;
    bool hasBlastAttackPlane() const { return m_data->blastAttackPlane >= 0; }
    int getBlastAttackPlane() const;

    bool isEnemyLoot() const { return !m_lootTypes.empty(); }
    const std::vector<int>& getEnemyLootType() const { return m_lootTypes; }
    void addEnemyLoot(int lootId) { m_lootTypes.push_back(lootId); }
    void addSonEnemy(EnemyPlane* son);
    bool hasSonAlive() const;

    bool isSpecialType() const { return getSpecialType() != EnemyData::Special::None; }
    EnemyData::Special getSpecialType() const { return m_data->specialType; }
    // Homing and self-destructing enemies are drawn above the others.
    bool isOnTop() const;
    // Harmless on an enemy that does not home.
    void setHomingTarget(float x, float y) { m_track.setHomingTarget({x, y}); }
    // The scene then stops the countdown and deals the enemy its whole hit points.
    bool isSelfDestructDue() const { return m_selfDestructFrames == 0; }
    void stopSelfDestruct() { m_selfDestructFrames = -1; }
    int getLinkKey() const { return m_data->linkKey; }
    std::vector<LaserPartner>& getLaserPartners() { return m_laserPartners; }

    // Kept for the scene; the enemy itself does not read them.
    int getSceneIndex() const { return m_sceneIndex; }
    void setSceneIndex(int index) { m_sceneIndex = index; }
    float getCrystalRate() const { return m_crystalRate; }
    void setCrystalRate(float rate) { m_crystalRate = rate; }
    bool isWaveSpawned() const { return m_waveSpawned; }
    void setWaveSpawned(bool spawned) { m_waveSpawned = spawned; }
    bool isFirstHitPending() const { return m_firstHitPending; }
    void setFirstHitPending(bool pending) { m_firstHitPending = pending; }

    void animationDidFinish(AnimationElement* animation) override;

    // Not used by the game.
    void setEnemyGroupID(int id) { m_groupId = id; }
    int getEnemyGroupID() const { return m_groupId; }
    bool isEnemyGroupLoot() const { return m_groupId >= 0; }
    // The body box of the extra effect animation; null without one.
    const engine::Rect* getShieldBodyRect() const;

private:
    enum class Action { Move, ChangeForm, Shoot };

    void initSpecial();
    void initEffect();
    bool initAnimations();
    AnimationElement* addAnimation(AnimationElement* animation, int id, int z);
    void initHpBar();
    void initValues();

    void startTrack(const Table<TrackGroup>& groups, std::optional<engine::Point> from);
    void cycleStandby();
    void showSoundPlay();
    void cycleMove();
    void cycleNextShoot();
    void cycleShoot();
    void cycleRotation();
    void setPos(float x, float y);
    void setDir(int degrees);

    void setAction(Action action);
    void finishFormChange();
    void openFire(int fallbackAnimation);
    void showFire(bool shown);
    bool hasAnimation(int id) const;
    void startAnimation(int id, bool loop);

    bool isDamageable() const;
    void showHpBar();
    void fadeOutHpBar();
    void cycleHpBar();

    engine::Ref<EnemyData> m_data;
    EnemyAttackPointDelegate* m_delegate = nullptr;
    int m_id = 0;
    KeyedValue<int> m_hp;
    KeyedValue<int> m_hpMax;
    KeyedValue<int> m_score;
    int m_attack = 0;
    int m_collideAttack = -1;
    int m_scoreClass = 0;
    std::vector<int> m_lootTypes;
    std::vector<engine::Ref<EnemyPlane>> m_sons;

    // Descendants in the node tree.
    XSprite* m_root = nullptr;
    AnimationElement* m_effect = nullptr;
    AnimationElement* m_fireBack = nullptr;
    AnimationElement* m_body = nullptr;
    AnimationElement* m_fireFront = nullptr;
    XSprite* m_hpBar = nullptr;
    XSprite* m_hpBarFill = nullptr;
    std::vector<AnimationElement*> m_elements;
    bool m_bodyLoops = true;
    bool m_hpBarShown = false;
    HitFlash m_flash;

    EnemyTrack m_track;
    int m_dir = 0;

    Action m_action = Action::Move;
    std::vector<engine::Ref<AttackPoint>> m_guns;
    bool m_shooting = false;
    int m_shootInterval = 0;
    int m_shootTimer = 0;
    int m_volleys = 0;

    bool m_standby = false;
    int m_standbyFrames = 0;
    int m_shownFrames = 0;
    std::string m_soundPath;
    bool m_soundPlayed = false;
    bool m_dead = false;
    bool m_hurtToDie = false;
    bool m_removable = false;

    std::vector<LaserPartner> m_laserPartners;
    int m_selfDestructFrames = -1;

    int m_groupId = -1;
    int m_sceneIndex = 0;
    float m_crystalRate = 1;
    bool m_waveSpawned = false;
    bool m_firstHitPending = true;
};
