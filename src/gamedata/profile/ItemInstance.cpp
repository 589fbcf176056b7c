/*
 * Turns "7,50" into item 7 with amount 50; numbers after the second are ignored.
 */
#include "gamedata/profile/ItemInstance.h"

#include "services/util/StringUtil.h"

std::optional<ItemInstance> ItemInstance::parse(std::string_view text)
{
    const std::vector<int> numbers = StringUtil::toInts(StringUtil::split(text, ","));
    if (numbers.size() < 2)
        return std::nullopt;
    return ItemInstance{numbers[0], numbers[1]};
}
