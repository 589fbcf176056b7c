/*
 * Parses an SVG file and walks its tree once, in the constructor, to file elements by id and style
 * rules by class name. An id inside a template is filed under the template's id, and find climbs
 * from the referring node to its template to try that key before the plain one. Faults become an
 * Error whose line is counted from an offset into the text, which is kept for that purpose.
 */
#include "bake/svg/SvgFile.h"

#include "bake/core/Files.h"

#include <algorithm>

namespace bake {

SvgFile::SvgFile(const std::string& path) : m_path(path), m_text(readFile(path))
{
    const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size());
    if (!result)
        throw Error(originAt(result.offset), result.description());
    index(root(), "");
}

pugi::xml_node SvgFile::find(const std::string& id, pugi::xml_node from) const
{
    while (from && !isNamed(from, "template"))
        from = from.parent();
    auto found = from ? m_elements.find(from.attribute("id").value() + ("/" + id)) : m_elements.end();
    if (found == m_elements.end())
        found = m_elements.find(id);
    return found == m_elements.end() ? pugi::xml_node() : found->second;
}

Origin SvgFile::originAt(ptrdiff_t offset) const
{
    const auto end = m_text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_text));
    return {m_path, 1 + static_cast<int>(std::count(m_text.begin(), end, '\n'))};
}

void SvgFile::index(pugi::xml_node node, const std::string& prefix)
{
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !m_elements.emplace(prefix + id, node).second)
        throw Error(originOf(node), "the id '" + id + "' is used twice");
    if (isNamed(node, "style"))
        readClasses(node);
    // A template's own id keeps the outer prefix and only its children get the new one. A nested
    // template replaces the prefix instead of extending it.
    for (pugi::xml_node child : node.children())
        index(child, isNamed(node, "template") ? id + "/" : prefix);
}

void SvgFile::readClasses(pugi::xml_node style)
{
    constexpr const char* kBlanks = " \t\r\n";
    const std::string rules = style.text().get();
    for (size_t at = rules.find_first_not_of(kBlanks); at != rules.npos;
         at = rules.find_first_not_of(kBlanks, at + 1)) {
        const size_t nameEnd = rules.find_first_of(" {", at);
        const size_t open = rules.find_first_not_of(kBlanks, nameEnd);
        if (rules[at] != '.' || open == rules.npos || rules[open] != '{')
            throw Error(originOf(style), "a style holds only rules of the form .name { ... }");
        const std::string name = rules.substr(at + 1, nameEnd - at - 1);
        at = open;
        // Braces are counted because declarations may hold formulas: in `.a { fill: {c} }` the
        // depth goes 1, 2, 1, 0, and the rule ends at the last brace.
        for (int depth = 1; depth > 0; depth += rules[at] == '{' ? 1 : -1) {
            at = rules.find_first_of("{}", at + 1);
            if (at == rules.npos)
                throw Error(originOf(style), "the rule ." + name + " is never closed");
        }
        // A later rule of the same name replaces the earlier one.
        m_classes[name] = rules.substr(open + 1, at - open - 1);
    }
}

bool isNamed(pugi::xml_node node, std::string_view name)
{
    return node.name() == name;
}

} // namespace bake
