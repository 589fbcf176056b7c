#pragma once

#include "engine/core/Geometry.h"

#include <vector>

class AnimationBatchSprite;
class AnimationElement;
class ScissorLayer;
struct WeaponBulletData;

// The picture of a laser shot: the shot's own sprite, or a scrolling stack of tiles in its place, cut off at
// the beam's length, with a flare at the end. Its nodes belong to the sprite's parent.
class LaserBeam {
public:
    enum Kind : char { kOneSprite = 0, kTiles = 1 };

    LaserBeam(AnimationBatchSprite* sprite, const WeaponBulletData& record, char kind, float scrollStep);

    void cycle();
    // `origin` is the shot's position on the screen.
    void cut(engine::Point origin, float length);
    void hideFlare();
    bool isTiled() const { return m_tileLayer != nullptr; }
    float tiledHeight() const { return m_tileHeight * m_tiles.size(); }

private:
    void stackTiles(const WeaponBulletData& record);
    void addFlare(int blastGroupId);

    AnimationBatchSprite* m_sprite;
    ScissorLayer* m_tileLayer = nullptr;
    std::vector<AnimationBatchSprite*> m_tiles;
    AnimationElement* m_flare = nullptr;
    float m_scrollStep;
    float m_tileHeight = 0;
};
