/*
 * Turns one table row, written mostly per pair, into lists with one entry per wingman. Weapons and
 * speeds are doubled, names are already listed singly, and each place serves both wingmen of a
 * pair, the second one mirrored.
 */
#include "gamedata/client/NWingmanData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>

namespace {

// One value for each pair becomes one for each wingman; a pair without a value gets 0.
template <class T>
std::vector<T> doubled(std::vector<T> perPair, int pairCount)
{
    // Cuts surplus values as well as padding: {7, 9} for three pairs ends as {7, 7, 9, 9, 0, 0}.
    perPair.resize(pairCount);
    std::vector<T> perWingman;
    for (T value : perPair)
        perWingman.insert(perWingman.end(), 2, value);
    return perWingman;
}

} // namespace

void NWingmanData::load(BinaryReadUtil* reader, int /*version*/)
{
    wingmanId = reader->readShort();
    const int claimedPairs = reader->readInt();
    grade = reader->readShort();
    const auto firstWeapons = XTool::split(reader->readUtf(), ",");
    attackValue = reader->readFloat();
    const auto secondWeapons = XTool::split(reader->readUtf(), ",");
    auto animNames = XTool::split(reader->readUtf(), ",");
    auto imageLists = XTool::split(reader->readUtf(), ";");
    const auto places = XTool::split(reader->readUtf(), ";");
    const auto speeds = XTool::split(reader->readUtf(), ",");
    keptNumber = reader->readFloat();

    // A pair that has no place does not fly.
    pairCount = std::clamp(claimedPairs, 0, static_cast<int>(places.size()));
    firstWeaponIds = doubled(StringUtil::toInts(firstWeapons), pairCount);
    secondWeaponIds = doubled(StringUtil::toInts(secondWeapons), pairCount);
    followSpeeds = doubled(StringUtil::toFloats(speeds), pairCount);

    // Short lists are padded with empty names, so that the loop can index them by wingman without
    // a check.
    animNames.resize(wingmanCount());
    imageLists.resize(wingmanCount());
    for (int wingman = 0; wingman < wingmanCount(); ++wingman) {
        animFiles.push_back("plane/" + animNames[wingman] + ".am");
        imageFiles.emplace_back();
        for (const std::string& name : XTool::split(imageLists[wingman], ","))
            imageFiles.back().push_back("plane/" + name + ".png");

        // Wingmen 0 and 1 share places[0], 2 and 3 share places[1]. Since pairCount was clamped to
        // the number of places, the index stays inside the list.
        std::vector<float> place = row::floats(places[wingman / 2]);
        // A coordinate that the row leaves out becomes 0.
        place.resize(2);
        // A place of 30,-10 puts the even wingman at (30, -10) and the odd one at (-30, -10).
        offsets.emplace_back(wingman % 2 == 0 ? place[0] : -place[0], place[1]);
    }
}
