/*
 * Draws the sprite itself first, then the outline over it.
 */
#include "ui/widgets/XLine.h"

#include "engine/gfx/Renderer.h"

void XLine::draw(const engine::Transform& toWorld)
{
    Sprite::draw(toWorld);
    engine::Renderer::instance().outlineRect(m_outline, m_lineColor, toWorld);
}
