#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Quad.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// One sheet of an .am file, cut into rectangles in pixels from its top left. The name is the editor's; the
// picture is named by whoever creates a player.
struct ImageRectFile {
    int id = 0;
    std::string name;
    bool enabled = false;
    std::vector<engine::Rect> rects;

    void load(BinaryReadUtil& reader);
    const std::vector<engine::Rect>& getImageRectSet() const { return rects; }
};

// A piece as the file stores it: a rectangle of a sheet, scaled and turned clockwise about its top left
// corner, which stands at (x, y) with y growing downward.
struct FrameRect {
    int imageFileIndex = 0;
    int rectIndex = 0;
    int x = 0;
    int y = 0;
    int rotation = 0;
    bool flipX = false;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;

    void load(BinaryReadUtil& reader);
};

// A piece ready to draw: its corners are in the player's coordinates, its texture area is still in pixels.
struct PlacedPiece {
    engine::Quad quad;
    int imageFileIndex = 0;
    float alpha = 1;
};

// One picture of an .am file with its boxes, in the player's coordinates (y upward). Its geometry is worked
// out once, when the file is loaded; pieces of a missing or disabled sheet or rectangle are left out.
struct FrameData {
    int id = 0;
    std::vector<PlacedPiece> pieces;
    engine::Rect attackBox;
    engine::Rect bodyBox;

    void load(BinaryReadUtil& reader, const std::vector<ImageRectFile>& imageFiles);
};
