#pragma once

#include "bake/art/Layer.h"
#include "bake/art/Sheet.h"

namespace bake {

// A piece in one frame of an .am file: its corners and its box.
struct Placement {
    AmFile::Quad quad; // without its indexes
    AmFile::Rect rect;
};

// The nearest that the format comes to a pose; nothing for a pose scaled to nothing. The format has whole
// degrees and whole pixels for a piece's corner, and rounding those blindly would make the pivot shiver.
std::optional<Placement> placePiece(const Pose& pose, const Cell& cell);

} // namespace bake
