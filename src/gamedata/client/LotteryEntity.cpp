/*
 * Adds a parsed item to the draw; unreadable text adds nothing.
 */
#include "gamedata/client/LotteryEntity.h"

void LotteryEntity::initWithAttribute(const std::string& text)
{
    if (const auto item = ItemInstance::parse(text))
        items.push_back(*item);
}
