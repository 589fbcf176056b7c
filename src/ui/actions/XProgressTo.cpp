/*
 * Reads the sprite's progress at the start and blends linearly from there: from 0.2 to 1, half-way
 * gives 0.6.
 */
#include "ui/actions/XProgressTo.h"

#include "services/graphics/XSprite.h"

void XProgressTo::start()
{
    if (const auto* sprite = dynamic_cast<XSprite*>(target()))
        m_from = sprite->getProgress();
}

void XProgressTo::update(float fraction)
{
    if (auto* sprite = dynamic_cast<XSprite*>(target()))
        sprite->setProgress(m_from + (m_to - m_from) * fraction);
}
