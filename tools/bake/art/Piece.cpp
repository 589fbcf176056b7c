/*
 * Builds the images that animations refer to by name, either cuts from a picture or sprites read
 * through SpriteReader. The constructor reads the declared ones, and find adds undeclared
 * references to the same map when they are first asked for. Both go through read, which makes one
 * piece for each page of a flip-book.
 */
#include "bake/art/Piece.h"

#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr int kMostPages = 120;

PiecePtr readCut(const Value& declaration)
{
    Piece piece;
    piece.origin = declaration.origin();
    piece.sheet = declaration["picture"].asText();
    if (const Value* cut = declaration.find("cut"))
        piece.cut = Box::fromNumbers(cut->asNumbers(4));
    if (const Value* pivot = declaration.find("pivot"))
        piece.pivot = readPoint(*pivot);
    return std::make_shared<Piece>(std::move(piece));
}

// Brings a pivot from the drawing's units to pixels by the sprite's own zoom and turn. With zoom 2
// and rotation 90, (3, 0) becomes (0, 6): clockwise, as y points down.
Point toPixels(Point point, const Sprite& sprite)
{
    const double cosine = sprite.zoom * std::cos(sprite.rotation * std::numbers::pi / 180);
    const double sine = sprite.zoom * std::sin(sprite.rotation * std::numbers::pi / 180);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

PieceSet::PieceSet(const SpriteReader& reader, const std::vector<Value>& declarations) : m_reader(reader)
{
    for (const Value& declaration : declarations) {
        std::vector<PiecePtr>& pieces = m_pieces[declaration.key()];
        if (declaration.isText())
            pieces = read(declaration.asText(), declaration.origin(), {});
        else if (declaration.find("picture"))
            pieces = {readCut(declaration)};
        else
            pieces =
                read(declaration.text("use", declaration.key()), declaration.origin(), Fields(declaration));
    }
}

std::vector<PiecePtr> PieceSet::find(const std::string& name, const Origin& origin)
{
    if (const size_t colon = name.find(':'); colon != name.npos) {
        const std::vector<PiecePtr> pages = find(name.substr(0, colon), origin);
        // Pages count from 0, so "name:2" is the third. A negative number turns into a huge size_t
        // and fails the range check below.
        const size_t page = std::atoi(name.c_str() + colon + 1);
        if (page >= pages.size())
            throw Error(origin, "there is no page '" + name + "'");
        return {pages[page]};
    }
    // Keeping the result makes later uses of a name share the same Piece objects, and Movie tells
    // pieces apart by their address.
    if (!m_pieces.contains(name))
        m_pieces.emplace(name, read(name, origin, {}));
    return m_pieces.at(name);
}

std::vector<PiecePtr> PieceSet::read(const std::string& reference, const Origin& origin,
                                     const Fields& fields) const
{
    std::vector<PiecePtr> pages;
    const int count = fields.integer("frames", 1, 1, kMostPages);
    for (int page = 0; page < count; ++page) {
        Arguments time;
        // `t` stops short of 1, so a loop does not show its first image twice: 4 pages get 0,
        // 0.25, 0.5 and 0.75. A single page is offered neither argument.
        if (count > 1)
            time = {{"t", formatNumber(static_cast<double>(page) / count)}, {"frame", std::to_string(page)}};
        Piece piece;
        piece.origin = origin;
        piece.sprite = m_reader.read(origin, reference, fields, {"frames", "pivot", "sheet"}, time);
        piece.key = piece.sprite->key();
        piece.sheet = fields.text("sheet", "");
        if (const Value* pivot = fields.find("pivot"))
            piece.pivot = toPixels(readPoint(*pivot), *piece.sprite);
        pages.push_back(std::make_shared<Piece>(std::move(piece)));
    }
    return pages;
}

Point readPoint(const Value& value)
{
    const std::vector<double> numbers = value.asNumbers(2);
    return {numbers[0], numbers[1]};
}

} // namespace bake
