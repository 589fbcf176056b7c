#pragma once

#include "bake/core/Error.h"

#include <map>
#include <pugixml.hpp>

namespace bake {

// One parsed source file, with its elements by id and its style classes by name. An id inside a template is
// private to that template.
class SvgFile {
public:
    explicit SvgFile(const std::string& path);

    const std::string& path() const { return m_path; }
    pugi::xml_node root() const { return m_document.document_element(); }
    Origin originOf(pugi::xml_node node) const { return originAt(node.offset_debug()); }

    const std::map<std::string, pugi::xml_node>& elements() const { return m_elements; }
    // The element that the id means at the node `from`, which may be null; a null node when there is none.
    pugi::xml_node find(const std::string& id, pugi::xml_node from) const;
    // The declarations of each `.name { ... }` rule of its style elements.
    const std::map<std::string, std::string>& classes() const { return m_classes; }

private:
    Origin originAt(ptrdiff_t offset) const;
    void index(pugi::xml_node node, const std::string& prefix);
    void readClasses(pugi::xml_node style);

    std::string m_path;
    std::string m_text;
    pugi::xml_document m_document;
    std::map<std::string, pugi::xml_node> m_elements; // a private id as "template/id"
    std::map<std::string, std::string> m_classes;
};

bool isNamed(pugi::xml_node node, std::string_view name);

} // namespace bake
