#pragma once

#include "bake/core/Error.h"
#include "bake/svg/Drawing.h"
#include "bake/svg/Scope.h"

#include <map>

namespace pugi {
struct xml_node_struct;
}

namespace bake {

class Plan;
class SvgFile;

// All the SVG sources, read as they are asked for. A reference is "id" (in the file at hand, else in any file
// of art/shared/), "other.svg#id" or "other.svg" (beside the file at hand, else from art/). For one thread.
class SvgLibrary {
public:
    struct Element {
        const SvgFile* file = nullptr;
        pugi::xml_node_struct* node = nullptr;
    };

    // Reads the palette and the shared files; their faults join the plan's errors.
    explicit SvgLibrary(Plan& plan);
    ~SvgLibrary();

    const Scope& palette() const { return m_palette; }

    // `homePath` is the file at hand, which need not exist; `from` is the referring node in it, if any. What
    // is not found, and an argument that is no parameter, throws std::invalid_argument.
    Element find(const std::string& reference, const std::string& homePath,
                 pugi::xml_node_struct* from = nullptr);
    DrawingPtr draw(Element element, const Arguments& arguments = {});
    static bool hasParameter(Element element, const std::string& name);

private:
    friend class Expander;

    const SvgFile* open(const std::string& path);
    void share(const SvgFile& file);

    std::string m_artFolder;
    Scope m_palette;
    std::map<std::string, std::unique_ptr<SvgFile>> m_files; // by path; null for one that does not exist
    std::map<std::string, Element> m_sharedElements;
    std::map<std::string, const SvgFile*> m_sharedClasses;
    std::map<std::pair<pugi::xml_node_struct*, Arguments>, DrawingPtr> m_drawings;
    int m_depth = 0;
};

} // namespace bake
