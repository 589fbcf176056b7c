/*
 * Reads sheets, pieces and frames field by field from a binary stream and turns each usable piece
 * into a quad. The sheets must be loaded before the frames, which look up their rectangles in
 * them. The order of the reads is the file format, so a field without a use must still be read.
 */
#include "anim/FrameData.h"

#include "anim/AnimationUtil.h"
#include "services/io/BinaryReadUtil.h"

#include <algorithm>

using namespace engine;

namespace {

Rect readRect(BinaryReadUtil& reader)
{
    // Braces fix the order of the four reads from left to right; as arguments in parentheses they
    // could run in any order.
    return Rect{reader.readShort(), reader.readShort(), reader.readShort(), reader.readShort()};
}

// The editor's y grows downward.
Rect readBox(BinaryReadUtil& reader)
{
    Rect box = readRect(reader);
    // Flipping y makes the old lower edge the new origin: y 10 with height 30 gives -40, and the
    // box reaches up to -10.
    box.y = -box.maxY();
    return box;
}

const Rect* rectOf(const FrameRect& piece, const std::vector<ImageRectFile>& imageFiles)
{
    // The cast turns a negative index into a huge one, so one comparison rejects both ends.
    if (static_cast<size_t>(piece.imageFileIndex) >= imageFiles.size())
        return nullptr;
    const ImageRectFile& file = imageFiles[piece.imageFileIndex];
    return file.enabled && static_cast<size_t>(piece.rectIndex) < file.rects.size()
               ? &file.rects[piece.rectIndex]
               : nullptr;
}

} // namespace

void ImageRectFile::load(BinaryReadUtil& reader)
{
    name = reader.readUtf();
    enabled = reader.readBool();
    for (int count = reader.readShort(); count > 0; --count)
        rects.push_back(readRect(reader));
}

void FrameRect::load(BinaryReadUtil& reader)
{
    imageFileIndex = reader.readShort();
    rectIndex = reader.readShort();
    x = reader.readShort();
    y = reader.readShort();
    rotation = reader.readShort();
    flipX = reader.readBool();
    scaleX = reader.readFloat();
    scaleY = reader.readFloat();
    // Read only to move on to the alpha that follows.
    reader.readBool();
    alpha = std::min(std::max(0.0f, reader.readFloat()), 1.0f);
}

void FrameData::load(BinaryReadUtil& reader, const std::vector<ImageRectFile>& imageFiles)
{
    for (int count = reader.readShort(); count > 0; --count) {
        FrameRect piece;
        piece.load(reader);
        const Rect* rect = rectOf(piece, imageFiles);
        // The piece has been read in full by now, so skipping it keeps the stream in step.
        if (!rect)
            continue;
        PlacedPiece& placed = pieces.emplace_back(PlacedPiece{{}, piece.imageFileIndex, piece.alpha});
        AnimationUtil::calVer(placed.quad, piece, *rect);
        AnimationUtil::calTextureCoor(placed.quad, piece, *rect);
    }
    attackBox = readBox(reader);
    bodyBox = readBox(reader);
}
