#pragma once

#include "bake/art/Fields.h"
#include "bake/svg/Scope.h"
#include "bake/svg/Sprite.h"

namespace bake {

class SvgLibrary;

// Makes sprites from the entries of one art source. A bare id means an element of the SVG file of the same
// name as the source, or a shared one.
class SpriteReader {
public:
    SpriteReader(SvgLibrary& library, const std::string& sourcePath);

    // Every field that is neither a sprite's own nor one of `otherFields` is an argument of the template.
    // Of `offered`, the template is given those that it has a parameter for.
    Sprite read(const Origin& origin, const std::string& reference, const Fields& fields,
                std::initializer_list<std::string_view> otherFields, const Arguments& offered = {}) const;

private:
    Arguments readArguments(const Fields& fields, std::initializer_list<std::string_view> otherFields) const;

    SvgLibrary& m_library;
    std::string m_svgPath;
};

} // namespace bake
