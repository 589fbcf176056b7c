#pragma once

#include "services/graphics/XSprite.h"

// The flight of three fighters that crosses the title screen's sky, with an engine flame behind each.
class PlaneExhibition1 : public XSprite {
public:
    static PlaneExhibition1* create() { return engine::make<PlaneExhibition1>(); }
    bool init() override;
};
