#pragma once

#include "engine/scene/Node.h"

// The cover of a stage's end: three stacked copies of one image that rush past behind the last loot.
// It moves a fixed distance for each call of cycle(), whatever the frame rate.
class MapCover : public engine::Node {
public:
    // Null when the image is missing.
    static MapCover* create() { return engine::make<MapCover>(); }
    bool init() override;

    // Fades in and starts moving.
    void addInView();
    void cycle(float dt);

    bool isMove() const { return m_moving; }
    // Of one image.
    int getHeight() const { return m_height; }
    float getPosX() const { return getPositionX(); }
    float getPosY() const { return getPositionY(); }

private:
    int m_height = 0;
    bool m_moving = false;
};
