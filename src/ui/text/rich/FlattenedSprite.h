#pragma once

#include "engine/nodes/Sprite.h"

#include <vector>

// A sprite that shows a group of nodes drawn once into a texture, as sharp as the window is. It keeps the
// nodes, and draws them again when the GL surface has been re-created.
class FlattenedSprite : public engine::Sprite {
public:
    FlattenedSprite();
    ~FlattenedSprite() override;

    void draw(const engine::Transform& toWorld) override;

protected:
    // The size, in points, becomes the content size; what lies outside it is cut off.
    void flatten(std::vector<engine::Ref<engine::Node>> nodes, engine::Size size);

private:
    void render();

    std::vector<engine::Ref<engine::Node>> m_nodes;
    engine::Size m_size;
    float m_pixelsPerPoint = 1;
};
