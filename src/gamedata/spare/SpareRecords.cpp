/*
 * Loads a set of unrelated records, each from one table row, and builds a plane from four items. A
 * number at the end of a field's name is its place in the row, so float4 is the fourth value read;
 * a new column would shift the names after it. Texts that hold pairs or other fixed groups are
 * checked for length, and a group of the wrong length is left out.
 */
#include "gamedata/spare/SpareRecords.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

void BossInfoData::load(BinaryReadUtil* reader, int)
{
    byte1 = reader->readByte();
    byte2 = reader->readByte();
    int3 = reader->readInt();
    float4 = reader->readFloat();
    byte5 = reader->readByte();
    int6 = reader->readInt();
    float7 = reader->readFloat();
    // Exactly 1 sets the flag; 0 and other bytes leave it false.
    flag8 = reader->readByte() == 1;
}

void ModeInfoData::load(BinaryReadUtil* reader, int)
{
    modeId = reader->readByte();
    text2 = reader->readUtf();
    int3 = reader->readInt();
}

// Has the same timing, step and start columns as a line of an enemy wave, but names a loot and
// holds three numbers for its movement in place of a flight path.
void LootWave::load(BinaryReadUtil* reader, int)
{
    lootWaveId = reader->readInt();
    startDelayFrames = row::roundedFrames(reader->readFloat());
    lootId = reader->readInt();
    intervalFrames = row::roundedFrames(reader->readFloat());
    row::readStep(reader->readUtf(), stepX, stepY);
    hasStartPos = row::readStart(reader->readUtf(), startX, startY);
    // With any other count, motion and heading both keep their defaults.
    if (const std::vector<float> numbers = row::floats(reader->readUtf()); numbers.size() == 3) {
        motion = {numbers[0], numbers[1]};
        heading = row::truncated(numbers[2]);
    }
}

void WormHoleInfo::load(BinaryReadUtil* reader, int)
{
    int1 = reader->readInt();
    short2 = reader->readShort();
    // This flag is set by 0, the reverse of the one after it.
    flag3 = reader->readByte() == 0;
    flag4 = reader->readByte() == 1;
    rate = row::fraction(reader->readFloat());
    byte6 = reader->readByte();
}

void PeriodData::load(BinaryReadUtil* reader, int)
{
    int1 = reader->readInt();
    flag2 = reader->readByte() == 1;
    rate = row::fraction(reader->readFloat());
    flag4 = reader->readByte() == 1;
}

void UniverseData::load(BinaryReadUtil* reader, int)
{
    int1 = reader->readInt();
    // Without exactly two numbers the point keeps its default, whereas a bad piece in the list
    // below is skipped and shortens points.
    if (const std::vector<float> pair = row::floats(reader->readUtf()); pair.size() == 2)
        point = {pair[0], pair[1]};
    for (const std::string& piece : row::pieces(reader->readUtf(), ';')) {
        if (const std::vector<float> pair = row::floats(piece); pair.size() == 2)
            points.push_back({pair[0], pair[1]});
    }
}

// Numbers and texts alternate here, so leaving out a single read would make the next ones take a
// number for a text.
void UniverseStage::load(BinaryReadUtil* reader, int)
{
    int1 = reader->readInt();
    text2 = reader->readUtf();
    float3 = reader->readFloat();
    int4 = reader->readInt();
    text5 = reader->readUtf();
    int6 = reader->readInt();
    text7 = reader->readUtf();
    int8 = reader->readInt();
    int9 = reader->readInt();
}

void WingmanData::load(BinaryReadUtil* reader, int)
{
    wingmanId = reader->readInt();
    grade = reader->readByte();
    text3 = reader->readUtf();
    texts4 = row::pieces(reader->readUtf(), ',');
    for (const std::string& piece : row::pieces(reader->readUtf(), ';')) {
        // A piece without exactly two numbers is skipped, so the place of a pair in pairs5 can
        // differ from its place in the text.
        if (const std::vector<int> pair = row::ints(piece); pair.size() == 2)
            pairs5.push_back({pair[0], pair[1]});
    }
    ints6 = row::ints(reader->readUtf());
    int7 = reader->readInt();
    int8 = reader->readInt();
}

// Stores the four items as they are given, with no test for null, so whoever reads them must allow
// for an empty place if one was passed.
PlaneData* PlaneData::create(NItemData* engineItem, NItemData* armor, NItemData* weapon, NItemData* wingman)
{
    PlaneData* plane = engine::pooled<PlaneData>();
    plane->engineItem = engineItem;
    plane->armor = armor;
    plane->weapon = weapon;
    plane->wingman = wingman;
    return plane;
}
