/*
 * Gives short access to the parts of the single HeronData. The first call builds and loads it; a
 * call made during that build needs its part to be created already.
 */
#include "gamedata/client/Client.h"

#include "gamedata/client/HeronData.h"

namespace client {

UserEntity& user()
{
    return *HeronData::sharedData()->userEntity();
}

UserBusiness& userBusiness()
{
    return *HeronData::sharedData()->userBusiness();
}

FightBusiness& fight()
{
    return *HeronData::sharedData()->fightBusiness();
}

GiftBusiness& gifts()
{
    return *HeronData::sharedData()->giftBusiness();
}

MarqueeBusiness& marquee()
{
    return *HeronData::sharedData()->marqueeBusiness();
}

NSound& sound()
{
    return *HeronData::sharedData()->sound();
}

} // namespace client
