#pragma once

#include "anim/AnimationDelegate.h"
#include "engine/scene/Node.h"

class WeaponBullet;
class XSprite;

// The glow at the plane's nose in which a laser gathers its blast: it opens, holds until the laser hits, and
// discharges. The index, 0 to 6, is the plane's getCurTileID() less 2, and picks one of seven sets of three
// animations. The scene owns and steps it; the node stays at its parent's origin.
class WeaponBulletAnim : public engine::Node, public AnimationDelegate {
public:
    // Null when the shot's end effect cannot be loaded. Link it with WeaponBullet::setBlastEffect().
    static WeaponBulletAnim* create(WeaponBullet* shot, float x, float y, int index)
    {
        return engine::make<WeaponBulletAnim>(shot, x, y, index);
    }
    bool init(WeaponBullet* shot, float x, float y, int index);

    void cycle(float = 0);
    void setPos(float x, float y);
    void setScale(float scale);
    // Follows the plane's tilt.
    void setCurIndex(int index);
    // Discharges and leaves the shot; the effect dies when that has played.
    void open(int index);
    bool isOpen() const { return m_open; }
    bool isAttached() const { return m_shot != nullptr; }
    void die();
    bool isDead() const { return m_dead; }

    void animationDidFinish(AnimationElement* element) override;

private:
    friend class WeaponBullet;
    using Node::init;

    // The shot that is linked to this effect, which also sets and clears this.
    WeaponBullet* m_shot = nullptr;
    XSprite* m_root = nullptr;
    AnimationElement* m_charge = nullptr;
    AnimationElement* m_discharge = nullptr;
    int m_index = 0;
    bool m_open = false;
    bool m_dead = false;
};
