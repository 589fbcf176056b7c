/*
 * Draws nodes into a texture enlarged by the window's scale, then shows it shrunk by the same
 * factor. flatten() stores the nodes and size that render() needs to repeat the drawing later, and
 * draw() relies on the factor that render() last used.
 */
#include "ui/text/rich/FlattenedSprite.h"

#include "engine/core/Notifications.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/scene/View.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Transform scaling(float factor)
{
    return {.a = factor, .d = factor};
}

} // namespace

FlattenedSprite::FlattenedSprite()
{
    // GL fills a render texture from the bottom row up, so unflipped it would show upside down.
    setFlipY(true);
    Notifications::instance().addObserver(this, "event_come_to_foreground", [this](Object*) { render(); });
}

FlattenedSprite::~FlattenedSprite()
{
    // The callback holds a bare this, so it must not outlive the sprite.
    Notifications::instance().removeObserver(this);
}

void FlattenedSprite::flatten(std::vector<Ref<Node>> nodes, Size size)
{
    m_nodes = std::move(nodes);
    m_size = size;
    render();
}

void FlattenedSprite::render()
{
    m_pixelsPerPoint = std::max(1.0f, View::instance().scale());
    const auto pixels = [this](float points) {
        // Rounded up to keep a partly covered last pixel: 10.2 points at scale 1.5 need 16 pixels.
        return static_cast<int>(std::ceil(points * m_pixelsPerPoint));
    };
    RenderTexture* canvas = RenderTexture::create(pixels(m_size.width), pixels(m_size.height));
    if (canvas) {
        canvas->begin();
        for (Node* node : m_nodes)
            node->visit(scaling(m_pixelsPerPoint));
        canvas->end();
        initWithTexture(canvas->getTexture());
    } else {
        setTexture(nullptr);
    }
    // Set after the texture, so that the sprite's size is in points and not in the texture's
    // pixels.
    setContentSize(m_size);
}

void FlattenedSprite::draw(const Transform& toWorld)
{
    Sprite::draw(toWorld * scaling(1 / m_pixelsPerPoint));
}
