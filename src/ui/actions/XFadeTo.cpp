/*
 * Blends linearly from the opacity read at the start: from 200 to 100, half-way gives 150.
 */
#include "ui/actions/XFadeTo.h"

#include "services/graphics/XSprite.h"

void XFadeTo::start()
{
    if (const auto* sprite = dynamic_cast<XSprite*>(target()))
        m_from = sprite->getOpacity();
}

void XFadeTo::update(float fraction)
{
    target()->setOpacity(static_cast<int>(m_from + (m_to - m_from) * fraction));
}
