/*
 * Resolves references to SVG elements and expands those elements into drawings, keeping the files
 * and drawings it has already made. The constructor loads the palette, the outermost scope of each
 * drawing, and registers the classes and ids of the shared files. After that, find turns a
 * reference into an Element, and draw checks the arguments, binds a template's parameters in a
 * Scope and hands the node to an Expander. Elements point into files that the library owns, so
 * they must not outlive it.
 */
#include "bake/svg/SvgLibrary.h"

#include "bake/core/Plan.h"
#include "bake/core/Value.h"
#include "bake/svg/Expander.h"
#include "bake/svg/SvgFile.h"

#include <algorithm>

namespace bake {

namespace {

// A template declares its parameters as attributes, with the defaults as their values; these two
// names keep their own meaning.
bool isParameterName(std::string_view attribute)
{
    return attribute != "id" && attribute != "canvas";
}

} // namespace

SvgLibrary::SvgLibrary(Plan& plan) : m_artFolder(plan.sourcePath("art"))
{
    // A missing palette is no fault; the scope then stays empty.
    if (const std::string path = plan.sourcePath("palette.toml"); fileExists(path)) {
        plan.attempt({path}, [&] {
            const Value palette = Value::load(path);
            for (const Value& colour : palette.asTable())
                m_palette.set(colour.key(), colour.asText());
        });
    }
    for (const std::string& path : listFiles(m_artFolder + "/shared", ".svg"))
        plan.attempt({path}, [&] { share(*open(path)); });
}

// Defined here, where SvgFile is complete, because destroying m_files needs the full type.
SvgLibrary::~SvgLibrary() = default;

SvgLibrary::Element SvgLibrary::find(const std::string& reference, const std::string& homePath,
                                     pugi::xml_node_struct* from)
{
    // Without a '#' both substrings are the whole reference, and the ending .svg decides whether
    // it is a file or an id.
    const size_t hash = reference.find('#');
    const std::string fileName = reference.substr(0, hash);
    const std::string id = hash == reference.npos ? reference : reference.substr(hash + 1);
    if (fileName.ends_with(".svg")) {
        // With art/a/b.svg at hand, c.svg is tried as art/a/c.svg and then directly in the art
        // folder.
        const SvgFile* file = open(homePath.substr(0, homePath.rfind('/') + 1) + fileName);
        if (!file && !(file = open(m_artFolder + "/" + fileName)))
            throw std::invalid_argument("there is no file '" + fileName + "'");
        if (const pugi::xml_node node = hash == reference.npos ? file->root() : file->find(id, {}))
            return {file, node.internal_object()};
    } else {
        const SvgFile* home = open(homePath);
        if (const pugi::xml_node node = home ? home->find(id, pugi::xml_node(from)) : pugi::xml_node())
            return {home, node.internal_object()};
        if (const auto shared = m_sharedElements.find(id); shared != m_sharedElements.end())
            return shared->second;
    }
    throw std::invalid_argument("nothing has the id '" + id + "'");
}

DrawingPtr SvgLibrary::draw(Element element, const Arguments& arguments)
{
    // A map does not move its entries, so the reference holds even if the expansion adds further
    // drawings. If the expansion throws, the entry stays null and the next call tries again. The
    // order of the arguments is part of the key.
    DrawingPtr& drawing = m_drawings[{element.node, arguments}];
    if (drawing)
        return drawing;
    const pugi::xml_node node(element.node);
    for (const auto& [name, value] : arguments) {
        if (!hasParameter(element, name))
            throw std::invalid_argument("'" + name + "' is not a parameter of '" +
                                        node.attribute("id").value() + "'");
    }
    Scope scope(&m_palette);
    if (isNamed(node, "template")) {
        for (const pugi::xml_attribute parameter : node.attributes()) {
            if (!isParameterName(parameter.name()))
                continue;
            // Defaults are evaluated in the order of the attributes, so one may build on an
            // earlier parameter: with w="4" h="{w}" and w given as 6, the formula of h sees 6. A
            // given argument is taken as it is, without substitution.
            const auto given = std::ranges::find(arguments, parameter.name(), &Arguments::value_type::first);
            scope.set(parameter.name(),
                      given != arguments.end() ? given->second : scope.substitute(parameter.value()));
        }
    }
    return drawing = Expander(*this, *element.file).expand(node, scope);
}

bool SvgLibrary::hasParameter(Element element, const std::string& name)
{
    const pugi::xml_node node(element.node);
    return isNamed(node, "template") && isParameterName(name) && node.attribute(name.c_str());
}

const SvgFile* SvgLibrary::open(const std::string& path)
{
    auto found = m_files.find(path);
    // The null entry remembers that a path has no file. A file that fails to parse throws before
    // anything is stored, so opening it again reports the fault again.
    if (found == m_files.end())
        found = m_files.emplace(path, fileExists(path) ? std::make_unique<SvgFile>(path) : nullptr).first;
    return found->second.get();
}

void SvgLibrary::share(const SvgFile& file)
{
    for (const auto& [name, declarations] : file.classes()) {
        if (const auto [other, isNew] = m_sharedClasses.emplace(name, &file); !isNew)
            throw Error({file.path()},
                        "the class '" + name + "' is already shared by " + other->second->path());
    }
    for (const auto& [id, node] : file.elements()) {
        if (const auto [other, isNew] = m_sharedElements.emplace(id, Element{&file, node.internal_object()});
            !isNew)
            throw Error(file.originOf(node),
                        "the id '" + id + "' is already shared by " + other->second.file->path());
    }
}

} // namespace bake
