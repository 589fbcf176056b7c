#pragma once

#include "bake/art/AmFile.h"
#include "bake/art/Piece.h"

namespace bake {

// Where a piece lies in its picture.
struct Cell {
    AmFile::Rect rect;
    Point origin;  // of the piece, from the rectangle's top-left corner
    int slack = 0; // clear pixels around the rectangle that it may grow by
};

// A picture packed from the sprites of any number of animation files. All are added while planning; after
// that it is safe on any thread, and is laid out when it is first asked.
class Sheet {
public:
    Sheet(Origin origin, const Cache& cache) : m_origin(std::move(origin)), m_cache(cache) {}

    void add(const Piece& piece) { m_sprites.emplace(piece.key, *piece.sprite); }

    const Origin& origin() const { return m_origin; }
    std::string key() const;
    std::vector<Preparation> preparations() const;
    Cell cellOf(const Piece& piece) const;
    Image image() const;

private:
    void layOut() const;

    Origin m_origin;
    const Cache& m_cache;
    std::map<std::string, Sprite> m_sprites; // by key, as are the cells
    mutable std::mutex m_layoutMutex;
    mutable std::map<std::string, Cell> m_cells;
    mutable int m_width = 0;
    mutable int m_height = 0;
};

} // namespace bake
