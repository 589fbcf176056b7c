/*
 * Both answers ignore the step and are worked out from the view at each call.
 */
#include "ui/GuideDelegate.h"

#include "services/Common.h"

engine::Rect GuideDelegate::getGuideTouchRect(int)
{
    return {0, 0, Common::viewWidth(), Common::viewHeight()};
}

engine::Point GuideDelegate::getGuideTouchPos(int)
{
    return Common::viewCenter();
}
