/*
 * Draws its children with the renderer's scissor set to a stored rectangle, or without touching
 * the scissor when clipping is switched off.
 */
#include "ui/widgets/ScissorLayer.h"

#include "engine/gfx/Renderer.h"
#include "services/Common.h"

using namespace engine;

void ScissorLayer::visit(const Transform& parentToWorld)
{
    if (!m_works || !isVisible()) {
        Node::visit(parentToWorld);
        return;
    }
    const float scale = Common::scissorScale() * Common::getScissorFixScale();
    const auto pixels = [scale](float points) { return static_cast<int>(std::lround(scale * points)); };
    Renderer& renderer = Renderer::instance();
    // The offsets are in points and so are added before scaling: x = 10 with offsets of 5 in
    // total, at scale 2, is pixel 30.
    renderer.setScissorPixels(pixels(m_rect.x + Common::viewOffX() + Common::getScissorFixOffWidth()),
                              pixels(m_rect.y + Common::viewOffY()), pixels(m_rect.width),
                              pixels(m_rect.height));
    Node::visit(parentToWorld);
    renderer.clearScissor();
}
