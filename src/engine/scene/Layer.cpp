/*
 * Layers read the design size once, on construction, so set it beforehand.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace engine {

Layer::Layer()
{
    setPlacedByCorner(true);
    Node::setAnchorPoint(kAnchorCenter);
    Node::setContentSize(View::instance().designSize());
}

} // namespace engine
