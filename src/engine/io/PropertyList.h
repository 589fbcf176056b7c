#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A dictionary of an XML property list. Values are kept as text and converted when asked for; an absent
// key reads as empty or 0, and arrays are skipped.
class PropertyList {
public:
    // Nothing when the file is missing or is not a property list with a dictionary.
    static std::optional<PropertyList> load(std::string_view path);
    static std::optional<PropertyList> parse(std::string_view xml);

    bool contains(std::string_view key) const
    {
        return m_values.contains(key) || m_dictionaries.contains(key);
    }
    const std::string& text(std::string_view key) const;
    int integer(std::string_view key) const;
    // Always finite.
    float number(std::string_view key) const;
    const PropertyList& dictionary(std::string_view key) const;
    void set(std::string key, std::string value);
    void set(std::string key, PropertyList dictionary);

private:
    std::map<std::string, std::string, std::less<>> m_values;
    std::map<std::string, std::shared_ptr<const PropertyList>, std::less<>> m_dictionaries;
};

} // namespace engine
