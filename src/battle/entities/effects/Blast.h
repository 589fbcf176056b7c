#pragma once

#include "anim/AnimationDelegate.h"
#include "battle/entities/AttackAble.h"
#include "services/XCacheObject.h"

class XSprite;
struct BlastData;

// One explosion: it waits out its delay, plays its animation once and is then dead. Given an attack, it is
// also an attacker, whose damage the scene deals on every frame. The node stays at its parent's origin.
class Blast : public XCacheObject, public AnimationDelegate, public AttackAble {
public:
    static constexpr int kHarmless = -1;

    // Null without a record.
    static Blast* create(BlastData* record, char silent, float x, float y, int delayFrames);
    static void purgeCache();
    bool init(BlastData* record);
    // Arms the explosion, also one that has been used.
    bool init(BlastData* record, char silent, float x, float y, int delayFrames);

    void cycle(float);
    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }
    // 0 until it starts.
    int getPlayedFrames() const { return m_playedFrames; }
    // The scene's mark on an explosion that it has put on its layer.
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

    void setMirror(bool mirror);
    bool isMirror() const { return m_mirror; }
    // 90 is upright.
    void setDir(float degrees);
    // A blast group's blend mode, 1 to 5; any other changes nothing.
    void setBlendFuncParam(int mode);

    float getPosX() const { return m_pos.x; }
    float getPosY() const { return m_pos.y; }
    // From the explosion's position; the zero rectangle while it hurts nothing.
    engine::Rect getAttackRect() const;
    void setAttack(int attack);
    bool isDamaging() const { return m_damaging; }
    // The damage to the player's plane, or kHarmless.
    void setAttackPlane(int attack) { m_attackPlane = attack; }
    int getAttackPlane() const { return m_attackPlane; }

    // After playing `delayFrames`, the explosion of a splitting shot becomes a gun of that shot record.
    void setDivideData(int delayFrames, int weaponBulletId);
    int getDivideBulletId() const { return m_divideBulletId; }
    bool isDivideDue() const;

    int getAttackX() override { return static_cast<int>(m_pos.x); }
    int getAttackY() override { return static_cast<int>(m_pos.y); }
    int getAttack(char) override { return m_attack; }
    int getAttackType() override { return kAttackTypeBlast; }
    void animationDidFinish(AnimationElement* element) override;

    // Not used by the game.
    static void initMedia();

private:
    using XCacheObject::init;
    static Blast* addBlast(BlastData* record);
    void start();

    engine::Ref<BlastData> m_record;
    XSprite* m_root = nullptr;
    // Null when the record's animation cannot be loaded; such an explosion dies as it starts.
    AnimationElement* m_element = nullptr;
    engine::Point m_pos;
    int m_delay = 0;
    int m_waitedFrames = 0;
    int m_playedFrames = 0;
    int m_attack = 0;
    int m_attackPlane = kHarmless;
    int m_divideDelay = 0;
    int m_divideBulletId = 0;
    bool m_silent = false;
    bool m_waiting = true;
    bool m_damaging = false;
    bool m_mirror = false;
    bool m_shown = false;
    bool m_dead = false;
};
