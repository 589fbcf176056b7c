#pragma once

#include "engine/gfx/TextureCache.h"
#include "engine/scene/Layer.h"
#include "support/GameFixture.h"
#include "ui/input/XTouchEvent.h"

// An empty scene of 480 x 800 points, with pictures made up on the spot and touches handed over directly.
class WidgetFixture : public SceneFixture {
protected:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};

    WidgetFixture() { options.height = 800; }

    template <class T>
    T* add(T* node, engine::Point position = {})
    {
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }

    // From now on the path gives a picture whose upper half is red and whose lower half is green.
    static const char* picture(const char* path, int width, int height)
    {
        engine::Image image(width, height, kGreen);
        std::ranges::fill(image.pixels().first(width * (height / 2)), kRed);
        engine::TextureCache::instance().add(path, engine::Texture::create(std::move(image)));
        return path;
    }

    static XTouchEvent* touch(kTouchEventAction action, engine::Point location)
    {
        return XTouchEvent::create(engine::pooled<engine::Touch>(0, location), action);
    }

    engine::Color colorAt(engine::Point point)
    {
        const auto [r, g, b] = pixel(point);
        return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
    }
};
