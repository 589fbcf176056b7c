/*
 * Keeps one process-wide map of message texts by number and fills it from its table on demand.
 */
#include "gamedata/client/NGameStringTip.h"

#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"

#include <map>

namespace {

std::map<int, std::string> tips;

} // namespace

std::string NGameStringTip::getTip(kGameStringTip number)
{
    // An empty map counts as not yet loaded, so a table that gave nothing is read again at the
    // next lookup.
    if (tips.empty())
        load();
    const auto found = tips.find(number);
    return found == tips.end() ? "" : found->second;
}

void NGameStringTip::load()
{
    tips.clear();
    readTableFile("cfg/tips_game.xd", [](BinaryReadUtil* reader, int) {
        const int number = reader->readShort();
        // When a number occurs twice, emplace keeps the first text.
        if (const std::string text = reader->readUtf(); !text.empty())
            tips.emplace(number, text);
    });
}
