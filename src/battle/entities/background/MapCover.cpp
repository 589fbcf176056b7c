/*
 * Stacks the copies transparent and still, then fades them in and wraps the whole node round so
 * that the fall looks endless.
 */
#include "battle/entities/background/MapCover.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/graphics/XSprite.h"

namespace {

constexpr int kImageCount = 3;
constexpr float kFadeSeconds = 0.2f;
constexpr float kStep = 32;

} // namespace

bool MapCover::init()
{
    for (int index = 0; index < kImageCount; ++index) {
        XSprite* image = XSprite::create("map/mapcover.jpg");
        if (!image)
            return false;
        m_height = static_cast<int>(image->getHeight());
        image->setOpacity(0);
        image->setPosition(Common::viewCenter().x, index * m_height);
        addChild(image);
    }
    setPositionY(m_height / 2);
    return true;
}

void MapCover::addInView()
{
    m_moving = true;
    for (Node* image : getChildren())
        image->runAction(engine::act::fadeIn(kFadeSeconds));
}

void MapCover::cycle(float)
{
    if (!m_moving)
        return;
    // With images 640 high, the node sinks from 320 to -320 in 20 calls and then jumps up by one
    // image height, where the next copy matches the last.
    const float y = getPositionY() - kStep;
    setPositionY(y <= -m_height / 2 ? m_height / 2 : y);
}
