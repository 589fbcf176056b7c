#pragma once

#include "engine/core/Geometry.h"

// What a step-by-step tutorial may ask of a screen or panel, with answers that leave the screen alone.
// Rectangles and points are in design points.
class GuideDelegate {
public:
    virtual bool handleGuideEvent(int /*step*/) { return false; }
    // The whole view, and its centre.
    virtual engine::Rect getGuideTouchRect(int step);
    virtual engine::Point getGuideTouchPos(int step);
    virtual engine::Rect getGuideHighLightRect(int /*step*/) { return {}; }
    virtual engine::Point getGuideHighLightPos(int /*step*/) { return {}; }

protected:
    ~GuideDelegate() = default;
};
