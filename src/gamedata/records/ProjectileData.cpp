/*
 * Reads parts of a projectile's record and brings them into a form that other code can rely on.
 */
#include "gamedata/records/ProjectileData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

#include <algorithm>

void ProjectileData::readAnimationChoice(BinaryReadUtil* reader)
{
    animId = reader->readShort();
    animMode = AnimMode(reader->readByte());
    // At least 1, so a stored 0 counts as one variant.
    animVariants = std::max<signed char>(1, reader->readByte());
}

void ProjectileData::readAcceleration(BinaryReadUtil* reader)
{
    acceleration = reader->readFloat();
    accelCount = reader->readInt();
    // A negative count means that there is none.
    hasAccelCount = accelCount >= 0;
}

void ProjectileData::setOffsets(std::string_view text)
{
    offsets.clear();
    for (const std::string& piece : row::pieces(text, ';')) {
        std::vector<float> offset = row::floats(piece);
        // Pads with 0 or cuts to two numbers: a lone 5 becomes {5, 0}.
        offset.resize(2);
        offsets.push_back({offset[0], offset[1]});
    }
    // Keeps at least one offset in the list, even for an empty text.
    if (offsets.empty())
        offsets.emplace_back();
}
