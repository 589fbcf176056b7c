#pragma once

#include "engine/scene/Node.h"

class XSprite;

// A plane's name above its two bars, power and bonus. The node stands in the middle of the view.
class PlaneRating : public engine::Node {
public:
    static PlaneRating* create() { return engine::make<PlaneRating>(); }
    bool init() override;
    void show(int planeId);

private:
    // Returns the bar's fill.
    XSprite* addBar(const char* caption, float y);
    void fill(XSprite* bar, float share) const;

    XSprite* m_name = nullptr;
    XSprite* m_powerFill = nullptr;
    XSprite* m_bonusFill = nullptr;
    engine::Size m_fullBar;
};
