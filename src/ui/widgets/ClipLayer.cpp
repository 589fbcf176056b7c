/*
 * Limits drawing to the layer's rectangle by setting the renderer's scissor around the visit of
 * its children. The scissor found on entry is narrowed for the children and put back afterwards,
 * which is what lets clips nest.
 */
#include "ui/widgets/ClipLayer.h"

#include "engine/gfx/Renderer.h"
#include "engine/nodes/ColorLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kMaskColor{110, 22, 122};
constexpr int kMaskZ = 100;

// A clip that lies wholly outside the outer one leaves that as it is.
Rect narrowed(const Rect& outer, const Rect& inner)
{
    if (!outer.intersects(inner))
        return outer;
    const float x = std::max(outer.x, inner.x);
    const float y = std::max(outer.y, inner.y);
    // An outer clip from 0 to 100 and an inner one from 60 to 150 leave x = 60 and a width of 40.
    // The test above keeps the width and height from turning negative.
    return {x, y, std::min(outer.maxX(), inner.maxX()) - x, std::min(outer.maxY(), inner.maxY()) - y};
}

} // namespace

ClipLayer* ClipLayer::createWithSize(Size size)
{
    ClipLayer* layer = pooled<ClipLayer>();
    layer->setContentSize(size);
    return layer;
}

void ClipLayer::visit(const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    Renderer& renderer = Renderer::instance();
    const std::optional<Rect> outer = renderer.getScissor();
    const Rect own = parentToWorld.apply(boundingBox());
    renderer.setScissor(outer ? narrowed(*outer, own) : own);
    Layer::visit(parentToWorld);
    renderer.setScissor(outer);
}

void ClipLayer::addMaskLayer()
{
    addChild(ColorLayer::create(kMaskColor, getContentSize().width, getContentSize().height), kMaskZ);
}
