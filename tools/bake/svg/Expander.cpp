#include "bake/svg/Expander.h"

#include "bake/core/Digest.h"
#include "bake/svg/Formula.h"
#include "bake/svg/SvgFile.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {

namespace {

constexpr int kDeepestReference = 40;
constexpr int kMostRepeats = 5000;

// Elements that draw nothing where they stand, and are written out only when something refers to them.
const std::set<std::string_view> kDefinitions = {"defs",           "template",       "style",   "filter",
                                                 "mask",           "clipPath",       "pattern", "marker",
                                                 "linearGradient", "radialGradient", "title",   "desc"};
// What a <use> of a template may carry besides parameters and hyphenated presentation attributes.
const std::set<std::string_view> kUseAttributes = {"x",     "y",       "transform", "fill", "stroke",
                                                   "color", "opacity", "filter",    "mask"};
// What is not copied to the output as it stands.
const std::set<std::string_view> kOwnAttributes = {"id", "canvas", "class", "style", "href", "xlink:href"};

void appendEscaped(std::string& markup, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': markup += "&amp;"; break;
        case '<': markup += "&lt;"; break;
        case '"': markup += "&quot;"; break;
        default: markup += c;
        }
    }
}

std::optional<Box> canvasOf(pugi::xml_node node, const Scope& scope)
{
    std::string text = node.attribute("canvas").value();
    if (text.empty() && isNamed(node, "svg")) {
        text = node.attribute("viewBox").value();
        if (text.empty() && node.attribute("width"))
            text = std::string("0 0 ") + node.attribute("width").value() + " " +
                   node.attribute("height").value();
    }
    if (text.empty())
        return {};
    std::istringstream stream(scope.substitute(text));
    std::vector<double> numbers;
    for (double number = 0; stream >> number;)
        numbers.push_back(number);
    if (numbers.size() != 2 && numbers.size() != 4)
        throw std::invalid_argument("a canvas is \"width height\" or \"x y width height\"");
    return Box::fromNumbers(numbers);
}

// An element inside a template or a repeat sees their names, so it is worked out anew for each use.
bool isScoped(pugi::xml_node node)
{
    while ((node = node.parent())) {
        if (isNamed(node, "template") || isNamed(node, "repeat"))
            return true;
    }
    return false;
}

// A template of one element needs no group around it, and without one it can serve in a clip path.
pugi::xml_node soleShape(pugi::xml_node node)
{
    const pugi::xml_node child = node.first_child();
    const bool isSole =
        isNamed(node, "template") && child.type() == pugi::node_element && !child.next_sibling();
    return isSole && !kDefinitions.contains(child.name()) ? child : pugi::xml_node();
}

} // namespace

Expander::Expander(SvgLibrary& library, const SvgFile& file) : m_library(library), m_file(file)
{
    ++m_library.m_depth;
}

Expander::~Expander()
{
    --m_library.m_depth;
}

DrawingPtr Expander::expand(pugi::xml_node node, const Scope& scope)
{
    try {
        if (m_library.m_depth > kDeepestReference)
            throw std::invalid_argument("this element refers to itself");
        m_drawing.canvas = canvasOf(node, scope);
        writeElement(node, scope);
    } catch (const std::invalid_argument& fault) {
        throw Error(m_file.originOf(node), fault.what());
    }
    m_drawing.id = "d" + Digest().add(m_drawing.markup).key();
    m_drawing.markup.insert(m_drawing.markup.find_first_of(" >"), " id=\"" + m_drawing.id + "\"");
    return std::make_shared<Drawing>(std::move(m_drawing));
}

void Expander::writeNode(pugi::xml_node node, const Scope& scope)
{
    try {
        if (node.type() != pugi::node_element)
            appendEscaped(m_drawing.markup, scope.substitute(node.value()));
        else if (!kDefinitions.contains(node.name()))
            writeElement(node, scope);
    } catch (const std::invalid_argument& fault) {
        throw Error(m_file.originOf(node), fault.what());
    }
}

void Expander::writeElement(pugi::xml_node node, const Scope& scope)
{
    if (isNamed(node, "repeat"))
        return writeRepeat(node, scope);
    if (const pugi::xml_node shape = soleShape(node))
        return writeNode(shape, scope);
    const bool isWrapper = isNamed(node, "template") || node == m_file.root();
    const std::string name = isWrapper ? "g" : node.name();
    m_drawing.markup += "<" + name;
    if (!isWrapper)
        writeAttributes(node, scope);
    m_drawing.markup += ">";
    for (const pugi::xml_node child : node.children())
        writeNode(child, scope);
    m_drawing.markup += "</" + name + ">";
}

void Expander::writeRepeat(pugi::xml_node node, const Scope& scope)
{
    const std::vector<std::string> characters =
        splitCharacters(scope.substitute(node.attribute("chars").value()));
    const double count = node.attribute("chars")
                             ? static_cast<double>(characters.size())
                             : std::atof(scope.substitute(node.attribute("count").value()).c_str());
    if (count > kMostRepeats || (!node.attribute("chars") && !node.attribute("count")))
        throw std::invalid_argument("a repeat needs chars, or a count of at most " +
                                    std::to_string(kMostRepeats));
    m_drawing.markup += "<g>";
    for (int i = 0; i < count; ++i) {
        Scope pass(&scope);
        pass.set(node.attribute("as").as_string("i"), std::to_string(i));
        if (!characters.empty())
            pass.set("char", characters[i]);
        for (const pugi::xml_node child : node.children())
            writeNode(child, pass);
    }
    m_drawing.markup += "</g>";
}

void Expander::writeAttributes(pugi::xml_node node, const Scope& scope)
{
    const std::string reference = node.attribute("href").as_string(node.attribute("xlink:href").value());
    SvgLibrary::Element target;
    if (!reference.empty())
        target = m_library.find(scope.substitute(reference), m_file.path(), node.internal_object());
    const bool usesTemplate = isNamed(pugi::xml_node(target.node), "template");

    Arguments arguments;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        if (kOwnAttributes.contains(name))
            continue;
        std::string value = scope.substitute(attribute.value());
        const bool isSvgAttribute = kUseAttributes.contains(name) || name.find('-') != name.npos;
        if (usesTemplate && (SvgLibrary::hasParameter(target, name) || !isSvgAttribute))
            arguments.emplace_back(name, std::move(value));
        else
            writeAttribute(name, resolveUrls(std::move(value), m_file, node, scope));
    }
    if (const std::string style = styleOf(node, scope); !style.empty())
        writeAttribute("style", style);
    if (target.node)
        writeAttribute("href", "#" + use(target, arguments, scope));
}

void Expander::writeAttribute(std::string_view name, std::string_view value)
{
    m_drawing.markup.append(" ").append(name).append("=\"");
    appendEscaped(m_drawing.markup, value);
    m_drawing.markup += '"';
}

// Unlike in CSS, an element's own attribute wins over its classes.
std::string Expander::styleOf(pugi::xml_node node, const Scope& scope)
{
    if (!node.attribute("class") && !node.attribute("style"))
        return {};
    std::string style;
    std::istringstream names(scope.substitute(node.attribute("class").value()));
    for (std::string name; names >> name;) {
        const auto shared = m_library.m_sharedClasses.find(name);
        if (!m_file.classes().contains(name) && shared == m_library.m_sharedClasses.end())
            throw std::invalid_argument("there is no class '" + name + "'");
        const SvgFile& home = m_file.classes().contains(name) ? m_file : *shared->second;
        std::istringstream declarations(scope.substitute(home.classes().at(name)));
        for (std::string declaration; std::getline(declarations >> std::ws, declaration, ';');) {
            if (!node.attribute(declaration.substr(0, declaration.find(':')).c_str()))
                style += resolveUrls(declaration, home, {}, scope) + ";";
        }
    }
    return style + resolveUrls(scope.substitute(node.attribute("style").value()), m_file, node, scope);
}

std::string Expander::resolveUrls(std::string text, const SvgFile& home, pugi::xml_node from,
                                  const Scope& scope)
{
    constexpr std::string_view kOpening = "url(";
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        at += kOpening.size();
        const size_t length = text.find(')', at) - at;
        const SvgLibrary::Element target =
            m_library.find(text.substr(at, length), home.path(), from.internal_object());
        text.replace(at, length, "#" + use(target, {}, scope));
    }
    return text;
}

std::string Expander::use(SvgLibrary::Element target, const Arguments& arguments, const Scope& scope)
{
    const pugi::xml_node node(target.node);
    const DrawingPtr drawing = isScoped(node) ? Expander(m_library, *target.file).expand(node, scope)
                                              : m_library.draw(target, arguments);
    if (std::ranges::find(m_drawing.uses, drawing) == m_drawing.uses.end())
        m_drawing.uses.push_back(drawing);
    return drawing->id;
}

} // namespace bake
