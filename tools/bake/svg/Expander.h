#pragma once

#include "bake/svg/SvgLibrary.h"

#include <pugixml.hpp>

namespace bake {

// Turns one source element into a Drawing of plain SVG: fills in formulas and classes, unrolls repeats, and
// replaces each reference by the id of the drawing that it means. Faults are Errors at the element's line.
class Expander {
public:
    Expander(SvgLibrary& library, const SvgFile& file);
    ~Expander();

    DrawingPtr expand(pugi::xml_node node, const Scope& scope);

private:
    void writeNode(pugi::xml_node node, const Scope& scope);
    void writeElement(pugi::xml_node node, const Scope& scope);
    void writeRepeat(pugi::xml_node node, const Scope& scope);
    void writeAttributes(pugi::xml_node node, const Scope& scope);
    void writeAttribute(std::string_view name, std::string_view value);
    std::string styleOf(pugi::xml_node node, const Scope& scope);
    // Both note what is referred to as used, and give the text with drawing ids in it.
    std::string resolveUrls(std::string text, const SvgFile& home, pugi::xml_node from, const Scope& scope);
    std::string use(SvgLibrary::Element target, const Arguments& arguments, const Scope& scope);

    SvgLibrary& m_library;
    const SvgFile& m_file;
    Drawing m_drawing;
};

} // namespace bake
