/*
 * Fills a rectangle of its content size with one colour. Creation splits the given colour into the
 * node's colour and its opacity, and draw() joins the two again from their current values.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/gfx/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color)
{
    auto* layer = pooled<ColorLayer>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::create(Color color, float width, float height)
{
    ColorLayer* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw(const Transform& toWorld)
{
    Color color = getColor();
    color.a = getOpacity();
    Renderer::instance().fillRect({Point(), getContentSize()}, color, toWorld);
}

} // namespace engine
