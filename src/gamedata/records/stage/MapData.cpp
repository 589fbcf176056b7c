/*
 * Loads the rules of a scrolling background and the image sets they name, and makes the working
 * copies that a background runs on.
 */
#include "gamedata/records/stage/MapData.h"

#include "gamedata/tables/RowFields.h"
#include "services/Common.h"
#include "services/io/BinaryReadUtil.h"

MapData* MapData::create(const MapData* source)
{
    MapData* copy = create();
    // The cast copies the rule part alone, so the copy's progress fields start fresh; the counter
    // is then set from counterStart, whatever the source's own counter has reached.
    static_cast<MapRule&>(*copy) = *source;
    copy->counter = source->counterStart;
    return copy;
}

void MapData::load(BinaryReadUtil* reader, int)
{
    mapGroupId = reader->readInt();
    mapState = reader->readInt();
    layer = reader->readByte();
    sideShift = reader->readFloat();
    kind = Kind(reader->readByte());
    groupIndex = reader->readInt();
    moveFactor = reader->readFloat();
    // Must come before counterStart, which is worked out from it: a period of 600 frames and a
    // first delay of 2 seconds at 60 frames per second give 480.
    period = row::truncatedFrames(reader->readFloat());
    // Unlike the other rounded times, this one is not narrowed to a float first.
    counterStart = period - row::rounded(reader->readFloat() / Common::getAnimationInterval());
    counter = counterStart;
    startOffset = reader->readFloat();
    offsetX = reader->readFloat();
}

void MapGroupData::load(BinaryReadUtil* reader, int)
{
    mapGroupId = reader->readInt();
    imageFiles = row::fields(reader->readUtf(), ',');
    sequence = row::intFields(reader->readUtf());
    scaleXs = row::floatFields(reader->readUtf());
    scaleYs = row::floatFields(reader->readUtf());
    for (int align : row::intFields(reader->readUtf()))
        aligns.push_back(Align(align));
    hues = row::intFields(reader->readUtf());

    const std::size_t images = imageFiles.size();
    // The cast turns a negative index into a huge one, so this single test drops both ends.
    std::erase_if(sequence, [images](int index) { return unsigned(index) >= images; });
    scaleXs.resize(images, 1);
    scaleYs.resize(images, 1);
    aligns.resize(images, Align::Centre);
    hues.resize(images, 0);
}
