#pragma once

#include "services/XCacheObject.h"

class AnimationElement;
class XSprite;
struct LootData;

// One pick-up. It flies along a heading, bounces off the edges of the view, and may be pulled to the plane
// half a second after it was armed. Speeds are points per 60-fps frame. The node stays at its parent's
// origin, and its getZOrder() is the layer on which it wants to be drawn.
class LootItem : public XCacheObject {
public:
    // An idle pick-up, made ahead of its drop, and an armed one. Null without a record.
    static LootItem* create(LootData* loot) { return engine::make<LootItem>(loot); }
    static LootItem* create(LootData* loot, float x, float y);
    static void purgeCache();
    bool init(LootData* loot);
    // Arms the pick-up, at rest.
    bool init(LootData* loot, float x, float y);

    void cycle(float);
    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }
    // The scene's mark on a pick-up that is no longer idle.
    void setInUse(bool inUse) { m_inUse = inUse; }
    bool isInUse() const { return m_inUse; }
    LootData* getLootData() const { return m_loot; }
    int getCrystalSize() const { return m_crystalSize; }

    // `accel` is added to the speed on every frame; a heading of 90 is up.
    void setMoveParam(float speed, float accel, float headingDegrees);
    void setMoveA(float accel) { m_accel = accel; }
    float getMoveA() const { return m_accel; }
    // How far beyond the sides of the view it bounces.
    void setOffX(float offX) { m_offX = offX; }
    // Turns toward the point.
    void moveTo(float x, float y);
    // Keeps it hidden and still.
    void setStandbyTime(int frames);

    float getPosX() const { return m_pos.x; }
    float getPosY() const { return m_pos.y; }
    // From the position; null for a record without a picture.
    const engine::Rect* getBodyRect() const;
    bool isInView(float x, float y, float width, float height) const;

    bool isAttractable() const { return m_attractable; }
    void setAttracted(bool attracted) { m_attracted = attracted; }
    bool isAttracted() const { return m_attracted; }
    int getAttractRange(float factor) const { return static_cast<int>(m_attractRange * factor); }

    // Not used by the game: after that time it heads straight down, at its speed times the factor.
    void setControl(float seconds, float factor);

private:
    using XCacheObject::init;
    static LootItem* addLootItem(LootData* loot);
    AnimationElement* addLayer(int animationId);
    void applyKind();
    float startX(float x) const;
    void cycleControl();
    void bounce();

    engine::Ref<LootData> m_loot;
    XSprite* m_root = nullptr;
    AnimationElement* m_back = nullptr;
    AnimationElement* m_main = nullptr;
    engine::Point m_pos;
    float m_speed = 0;
    float m_accel = 0;
    float m_radians = 0;
    float m_offX = 0;
    float m_steerFactor = 1;
    int m_steerFrames = 0;
    int m_steerCount = 0;
    int m_frames = 0;
    int m_standbyFrames = 0;
    int m_attractRange = 0;
    int m_attractDelay = 0;
    int m_crystalSize = 0;
    bool m_steered = false;
    bool m_bouncesVertically = false;
    bool m_attractable = false;
    bool m_attracted = false;
    bool m_inUse = false;
    bool m_dead = false;
};
