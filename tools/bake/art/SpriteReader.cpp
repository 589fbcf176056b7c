/*
 * Turns an entry's fields into a Sprite: finds the drawing's element, draws it with the fields
 * that serve as arguments, then sets zoom, rotation, samples and canvas. readArguments sorts the
 * sprite's own fields from the template's, and read lays the caller's offered values over the
 * result.
 */
#include "bake/art/SpriteReader.h"

#include "bake/art/Container.h"
#include "bake/svg/SvgLibrary.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr int kMostSamples = 8;
const std::set<std::string_view> kSpriteFields = {"use", "zoom", "rotate", "canvas", "samples"};

// Erasing first keeps one value for each name, so whichever is set last wins.
void setArgument(Arguments& arguments, const std::string& name, const std::string& value)
{
    std::erase_if(arguments, [&](const auto& argument) { return argument.first == name; });
    arguments.emplace_back(name, value);
}

// Whole pixels, about the same centre.
Box zoomed(const Box& box, double zoom)
{
    // Only the size is made whole; the corner may stay fractional to hold the centre. x 0 and
    // width 5 at zoom 1.5 give width 8 and x -0.25.
    const double width = std::round(box.width * zoom);
    const double height = std::round(box.height * zoom);
    return {(box.x + box.width / 2) * zoom - width / 2, (box.y + box.height / 2) * zoom - height / 2, width,
            height};
}

} // namespace

SpriteReader::SpriteReader(SvgLibrary& library, const std::string& sourcePath)
    : m_library(library), m_svgPath(sourcePath.substr(0, sourcePath.rfind('.')) + ".svg")
{
}

Sprite SpriteReader::read(const Origin& origin, const std::string& reference, const Fields& fields,
                          std::initializer_list<std::string_view> otherFields, const Arguments& offered) const
{
    Sprite sprite;
    sprite.origin = origin;
    try {
        const SvgLibrary::Element element = m_library.find(reference, m_svgPath);
        Arguments arguments = readArguments(fields, otherFields);
        // Offered values replace fields of the same name, but those that the element has no
        // parameter for are dropped.
        for (const auto& [name, value] : offered) {
            if (SvgLibrary::hasParameter(element, name))
                setArgument(arguments, name, value);
        }
        sprite.drawing = m_library.draw(element, arguments);
    } catch (const std::invalid_argument& fault) {
        throw Error(origin, fault.what());
    }
    sprite.zoom = fields.number("zoom", 1);
    // The default of 1 passes this test, so a value that fails it came from a field and find
    // cannot return null.
    if (sprite.zoom <= 0)
        fields.find("zoom")->fail("'zoom' must be above 0");
    sprite.rotation = fields.number("rotate", 0);
    sprite.samples = fields.integer("samples", 0, 1, kMostSamples);
    // An empty list removes the canvas that the drawing would bring. A box given here is already
    // in pixels, so zoom 1 merely rounds its size, while the drawing's own canvas still has to be
    // scaled.
    if (const Value* canvas = fields.find("canvas")) {
        if (!canvas->asList().empty())
            sprite.canvas = zoomed(readBox(*canvas), 1);
    } else if (sprite.drawing->canvas) {
        sprite.canvas = zoomed(*sprite.drawing->canvas, sprite.zoom);
    }
    return sprite;
}

Arguments SpriteReader::readArguments(const Fields& fields,
                                      std::initializer_list<std::string_view> otherFields) const
{
    Arguments arguments;
    // Tables are read in order, so a later one overrides an earlier one field by field.
    for (const Value* table : fields.tables()) {
        for (const Value& field : table->asTable()) {
            const std::string& name = field.key();
            if (kSpriteFields.contains(name) || std::ranges::count(otherFields, name) > 0 ||
                isPicturePath(name))
                continue;
            // Palette names are replaced in text alone; a boolean becomes the number 1 or 0.
            if (field.isText())
                setArgument(arguments, name, m_library.palette().substitute(field.asText()));
            else
                setArgument(arguments, name,
                            formatNumber(field.isBoolean() ? field.asBoolean() : field.asNumber()));
        }
    }
    return arguments;
}

} // namespace bake
