/*
 * Converts by the rate and interval that Common holds at the moment of the call, so a count worked
 * out before Common::init() assumes a fast device.
 */
#include "services/Frames.h"

#include "services/Common.h"

#include <cmath>

namespace frames {

int fromCount(int count)
{
    return static_cast<int>(count * static_cast<double>(Common::getFpsRate()) * 0.5);
}

int fromSeconds(double seconds)
{
    return static_cast<int>(seconds / Common::getAnimationInterval());
}

int nearestToSeconds(double seconds)
{
    return static_cast<int>(std::lround(seconds / Common::getAnimationInterval()));
}

float stepScale()
{
    return 2 / Common::getFpsRate();
}

} // namespace frames
