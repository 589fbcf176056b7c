#pragma once

#include "anim/AnimationDelegate.h"
#include "battle/entities/AttackAble.h"
#include "battle/entities/player/Armament.h"
#include "engine/scene/Node.h"

#include <string>

class NWingmanData;
class XSprite;

// An escort that flies on its slot beside the plane and fires its own guns. It leaves while the plane is in
// energy mode, and cannot be hurt. The plane owns and steps it; the node stays at its parent's origin.
class Wingman : public engine::Node, public AttackAble, public AnimationDelegate {
public:
    static const std::string attackStr;

    // `index` counts through the record's pairs. Null when there is no such wingman or no animation for it.
    static Wingman* create(PlaneAttackPointDelegate* delegate, const NWingmanData* record, int index,
                           bool energy)
    {
        return engine::make<Wingman>(delegate, record, index, energy);
    }
    bool init(PlaneAttackPointDelegate* delegate, const NWingmanData* record, int index, bool energy);
    void cycle(float);

    // These take the plane's position; initPos() does not yet draw the wingman on its slot.
    void moveToPos(float x, float y, bool immediate = false);
    void initPos(float x, float y);
    // Draws the wingman at the point.
    void setPos(float x, float y);
    float getPosX() const { return m_pos.x; }
    float getPosY() const { return m_pos.y; }
    void setMirror(bool mirror);

    void initWeapon();
    void setCurWeapon(int group);
    void resetAttackPoints() { m_armament.reset(); }
    // Any of the three pauses silences the guns.
    void setPauseShoot(bool pause) { setPause(m_paused, pause); }
    void setPauseShootByPlane(bool pause) { setPause(m_pausedByPlane, pause); }
    void setPauseShootSelf(bool pause) { setPause(m_pausedBySelf, pause); }
    void setAllPauses(bool pause);
    void initFriendAttack();

    void energy();
    void deEnergy(int);
    bool isEnergy() const { return m_energy; }

    const engine::Rect* getBodyRect() const;
    bool isHurtAble() const { return false; }
    int getAttackX() override { return static_cast<int>(attackPoint().x); }
    int getAttackY() override { return static_cast<int>(attackPoint().y); }
    int getAttack(char) override { return kFullAttack; }
    int getAttackType() override { return kAttackTypeWingman; }
    void animationDidFinish(AnimationElement* element) override;

    // Not used by the game.
    void setOffLocation(float x, float y);
    void setAnimationScale(float scale);
    void setAlpha(bool opaque);
    void setAPDelegate(PlaneAttackPointDelegate*) {}

private:
    using Node::init;
    void setPause(bool& flag, bool pause);
    void cycleMove();
    void cycleShoot();
    engine::Point attackPoint() const;

    PlaneAttackPointDelegate* m_delegate = nullptr;
    const NWingmanData* m_record = nullptr;
    int m_index = 0;
    XSprite* m_layer = nullptr;
    AnimationElement* m_hull = nullptr;
    Armament m_armament;
    engine::Point m_pos;
    engine::Point m_target;
    engine::Point m_slot;
    float m_followSpeed = 0;
    bool m_moving = false;
    bool m_mirror = false;
    bool m_energy = false;
    bool m_paused = false;
    bool m_pausedByPlane = false;
    bool m_pausedBySelf = false;
};
