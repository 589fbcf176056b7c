#pragma once

#include "bake/art/Fields.h"
#include "bake/art/SpriteReader.h"

namespace bake {

// A place in pixels, y downward; also read for any pair of numbers.
struct Point {
    double x = 0;
    double y = 0;
};

// One image that animations place: a sprite to be packed into a sheet, or a cut from a picture.
struct Piece {
    Origin origin;
    std::optional<Sprite> sprite;
    std::string key;        // the sprite's
    std::string sheet;      // empty for the first packed sheet of whichever file uses the piece
    std::optional<Box> cut; // of the picture named by `sheet`; the whole of it when there is none
    Point pivot;            // in pixels from the drawing's origin, or from the middle of the cut
};

using PiecePtr = std::shared_ptr<const Piece>;

// The pieces that the animations of one source can name: those of its [pieces] table, and any drawing by its
// reference. A name stands for several pieces when it is a flip-book; "name:2" is one page of it.
class PieceSet {
public:
    PieceSet(const SpriteReader& reader, const std::vector<Value>& declarations);

    std::vector<PiecePtr> find(const std::string& name, const Origin& origin);

private:
    std::vector<PiecePtr> read(const std::string& reference, const Origin& origin,
                               const Fields& fields) const;

    const SpriteReader& m_reader;
    std::map<std::string, std::vector<PiecePtr>> m_pieces;
};

Point readPoint(const Value& value);

} // namespace bake
