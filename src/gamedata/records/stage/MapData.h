#pragma once

#include "gamedata/tables/Table.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// One rule of a scrolling background: which images it places on which layer, when, and how fast they move.
// Lengths are view points; frames are those of the running frame rate.
struct MapRule {
    enum class Kind : signed char { Tiled = 0, Single = 1, Group = 2, Once = 3 };

    int mapGroupId = 0;
    int mapState = 0;
    signed char layer = 0;
    float sideShift = 0;
    Kind kind = Kind::Tiled;
    int groupIndex = 0; // row of the map group table
    float moveFactor = 0;
    int period = 0;
    int counterStart = 0; // the period less the first delay
    float startOffset = 0;
    float offsetX = 0;
};

// A rule's row. A background works on copies, which carry its progress.
struct MapData : Record<MapData>, MapRule {
    using Record::create;
    static MapData* create(const MapData* source);
    void load(BinaryReadUtil* reader, int version);

    int counter = 0; // starts at counterStart
    float startPos = 0;
    int imageCount = 0;
    bool placed = false;
};

// A set of background images and the order in which they are placed. Once loaded, every list has an entry
// for each image, and the sequence names only images that exist.
struct MapGroupData : Record<MapGroupData> {
    enum class Align : int { Centre = 0, Left = 1, Right = 2 };

    void load(BinaryReadUtil* reader, int version);

    int mapGroupId = 0;
    std::vector<std::string> imageFiles; // under "map/", with their extension
    std::vector<int> sequence;
    std::vector<float> scaleXs;
    std::vector<float> scaleYs;
    std::vector<Align> aligns;
    std::vector<int> hues;
};
