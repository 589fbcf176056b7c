/*
 * Each draw raises the seed offset by two and reseeds from the clock plus that offset: starting
 * from 0, two draws at second 1000 use the seeds 1002 and 1004.
 */
#include "services/util/CommUtil.h"

#include "services/util/XTool.h"

namespace ztlib {

unsigned CommUtil::randUInt(unsigned bound)
{
    _SEED += 2;
    XTool::seedRandom(XTool::getSysTime() + _SEED);
    return bound == 0 ? 0 : XTool::nextRandom() % bound;
}

std::string CommUtil::randString(unsigned length)
{
    std::string text(length, ' ');
    for (char& character : text)
        character = _STRING_DATA[randUInt(_STRING_DATA.size())];
    return text;
}

} // namespace ztlib
