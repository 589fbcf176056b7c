/*
 * Packs sprites into one square-bounded picture and tells where each one lies. Sprites are
 * gathered by key first; the first call of cellOf or image then runs layOut, which fixes the cells
 * under a mutex for all later calls. A sprite with a new key added after that would have no cell,
 * and looking it up would throw.
 */
#include "bake/art/Sheet.h"

#include "bake/core/Digest.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLongestSide = 4096;
// A trimmed sprite has this much slack; one with a canvas has its edge repeated by one pixel instead, so that
// tiles and stretched bars meet without a seam. Filtering reads one pixel further than either.
constexpr int kSlack = 2;
constexpr int kPadding = kSlack + 1;

bool pack(std::vector<stbrp_rect>& rects, int side)
{
    stbrp_context context;
    std::vector<stbrp_node> nodes(side);
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

} // namespace

std::string Sheet::key() const
{
    Digest digest = Digest::ofBaker("art");
    // The map is sorted by key, so the digest does not depend on the order in which movies added
    // their sprites.
    for (const auto& [key, sprite] : m_sprites)
        digest.add(key);
    return digest.key();
}

std::vector<Preparation> Sheet::preparations() const
{
    std::vector<Preparation> preparations;
    for (const auto& [key, sprite] : m_sprites)
        preparations.push_back(sprite.preparation(m_cache));
    return preparations;
}

Cell Sheet::cellOf(const Piece& piece) const
{
    layOut();
    return m_cells.at(piece.key);
}

Image Sheet::image() const
{
    layOut();
    Image sheet(m_width, m_height);
    for (const auto& [key, sprite] : m_sprites) {
        const Image image = sprite.image(m_cache);
        const AmFile::Rect& rect = m_cells.at(key).rect;
        // Runs one pixel past each side, and the clamp repeats the nearest edge pixel there. The
        // padding of 3 keeps these writes inside the sheet and off the neighbours.
        for (int y = -1; y <= image.height; ++y) {
            for (int x = -1; x <= image.width; ++x)
                sheet.at(rect.x + x, rect.y + y) =
                    image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
    return sheet;
}

void Sheet::layOut() const
{
    const std::lock_guard lock(m_layoutMutex);
    if (m_width > 0)
        return;
    std::vector<stbrp_rect> rects;
    for (const auto& [key, sprite] : m_sprites) {
        const Image image = sprite.image(m_cache);
        m_cells[key] = {
            {0, 0, image.width, image.height}, {image.originX, image.originY}, sprite.canvas ? 0 : kSlack};
        rects.push_back({0, image.width + 2 * kPadding, image.height + 2 * kPadding, 0, 0, 0});
    }
    // The sides tried are 64, 128 and so on up to 4096, packing everything afresh each time.
    for (int side = kSmallestSide; !pack(rects, side); side += kSmallestSide) {
        if (side >= kLongestSide)
            throw Error(m_origin,
                        "the pieces do not fit a sheet of " + std::to_string(side) + " pixels square");
    }
    // A width above 0 marks the layout as done, so it is set only after packing has succeeded, and
    // even an empty sheet gets 3 by 3 pixels.
    m_width = m_height = kPadding;
    auto place = rects.begin();
    // m_cells and m_sprites have the same keys in the same order, and stb_rect_pack leaves the
    // rectangles in theirs, so both can be walked in step.
    for (auto& [key, cell] : m_cells) {
        cell.rect.x = place->x + kPadding;
        cell.rect.y = place->y + kPadding;
        m_width = std::max(m_width, place->x + place->w);
        m_height = std::max(m_height, place->y + place->h);
        ++place;
    }
}

} // namespace bake
