/*
 * Reads an XML property list into nested dictionaries of text. load() fetches the bytes and hands
 * them to parse(), which finds the top dictionary and lets readDictionary() walk it. The getters
 * convert the stored text at each call and answer an absent key with a shared empty value, so
 * calls can be chained through dictionaries that are not there.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

namespace engine {

namespace {

// Deeper dictionaries are dropped, so that no file can exhaust the stack.
constexpr int kMaxDepth = 16;

PropertyList readDictionary(pugi::xml_node dictionary, int depth)
{
    PropertyList list;
    for (pugi::xml_node key : dictionary.children("key")) {
        // A key's value is the element after it. A key at the end gets a null node, whose empty
        // name matches no kind below.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        if (kind == "dict" && depth < kMaxDepth)
            list.set(key.child_value(), readDictionary(value, depth + 1));
        else if (kind == "true" || kind == "false")
            list.set(key.child_value(), kind == "true" ? "1" : "0");
        else if (kind == "string" || kind == "integer" || kind == "real" || kind == "data")
            list.set(key.child_value(), value.child_value());
    }
    return list;
}

// Text that does not start with a number reads as 0, and integers lose their fraction: "3.7" gives
// 3. Clamping keeps the cast in range, so "5000000000" gives 2147483647 as an int.
template <class T>
T nearestNumber(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars() also accepts "inf" and "nan".
    if (!std::isfinite(value))
        return 0;
    return static_cast<T>(
        std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

std::optional<PropertyList> PropertyList::load(std::string_view path)
{
    const auto bytes = Files::read(path);
    if (!bytes)
        return std::nullopt;
    auto list = parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    // read() has noted a file it could not read; this notes one that does not parse.
    if (!list)
        Files::noteMissing(path);
    return list;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml)
{
    pugi::xml_document document;
    // Trimming matters to numbers, since from_chars() does not skip leading spaces.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return std::nullopt;
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary)
        return std::nullopt;
    return readDictionary(dictionary, 0);
}

const std::string& PropertyList::text(std::string_view key) const
{
    static const std::string kAbsent;
    const auto found = m_values.find(key);
    return found == m_values.end() ? kAbsent : found->second;
}

int PropertyList::integer(std::string_view key) const
{
    return nearestNumber<int>(text(key));
}

float PropertyList::number(std::string_view key) const
{
    return nearestNumber<float>(text(key));
}

const PropertyList& PropertyList::dictionary(std::string_view key) const
{
    static const PropertyList kAbsent;
    const auto found = m_dictionaries.find(key);
    return found == m_dictionaries.end() ? kAbsent : *found->second;
}

void PropertyList::set(std::string key, std::string value)
{
    m_values[std::move(key)] = std::move(value);
}

void PropertyList::set(std::string key, PropertyList dictionary)
{
    // Copies of a list share this dictionary, which stays const; setting the key again swaps the
    // pointer in one list only.
    m_dictionaries[std::move(key)] = std::make_shared<PropertyList>(std::move(dictionary));
}

} // namespace engine
