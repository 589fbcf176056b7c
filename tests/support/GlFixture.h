#pragma once

#include "engine/gfx/GlSurface.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "support/MadeUpFiles.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};

// Real GL without Java or baked resources: an offscreen window of 100 x 100 points, a root node on the
// stage, and an empty resource folder for the test to fill.
class GlFixture : public testing::Test {
protected:
    static constexpr int kViewSide = 100;

    void SetUp() override;
    void TearDown() override;
    // A window of another size around the same view.
    void openWindow(int width, int height);

    template <class T>
    T* add(T* node, engine::Point position = {}, int z = 0)
    {
        node->setPosition(position);
        m_root->addChild(node, z);
        return node;
    }
    // Moves actions and scheduled updates by frames of 1/60 s, and drains the pool.
    void step(int frames = 1);
    // Draws the root and keeps the frame for shows(). The result is the number of draw calls.
    int render();
    // Whether the pixel at (x, y) from the window's bottom left has about that colour.
    testing::AssertionResult shows(int x, int y, engine::Color color) const;

    // Of one colour, given with straight alpha.
    static engine::Texture* solid(engine::Color color, int width = 10, int height = 10);
    // 20 x 20: red and green above blue and white.
    static engine::Image quadrants();

    std::unique_ptr<engine::GlSurface> m_surface;
    engine::Ref<engine::Node> m_root;
    engine::Image m_frame;

private:
    ScratchFolder m_resources;
};
