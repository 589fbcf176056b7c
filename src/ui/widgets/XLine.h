#pragma once

#include "engine/nodes/Sprite.h"

// The outline of a rectangle from the node's origin, in a colour with its own alpha. A rectangle with a
// side of 0 is a line.
class XLine : public engine::Sprite {
public:
    // The line width has no effect: outlines are as thin as the renderer draws them.
    static XLine* create(int width, int height, engine::Color color, float /*lineWidth*/ = 1)
    {
        return engine::pooled<XLine>(engine::Size(width, height), color);
    }
    XLine(engine::Size size, engine::Color color) : m_outline({}, size), m_lineColor(color) {}

    void draw(const engine::Transform& toWorld) override;

private:
    engine::Rect m_outline;
    engine::Color m_lineColor;
};
