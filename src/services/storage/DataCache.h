#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ztlib {

// The in-memory store of tuning values and combat numbers, under text keys. Only a value's width is
// kept of its type: a get with another width, or of an absent key, gives false and leaves `out` alone.
// No get allocates, nor does setting a number under a key that exists.
class DataCache {
public:
    // Creating the store also seeds the shared random generator from the clock.
    static DataCache* getInstance();
    static void release();
    virtual ~DataCache() = default;

    void setInt(std::string_view key, int value) { set(key, &value, sizeof value); }
    void setFloat(std::string_view key, float value) { set(key, &value, sizeof value); }
    void setByte(std::string_view key, unsigned char value) { set(key, &value, sizeof value); }
    void setLong(std::string_view key, long long value) { set(key, &value, sizeof value); }
    void setString(std::string_view key, std::string_view text);
    void set(std::string_view key, int value) { setInt(key, value); }
    void set(std::string_view key, std::string_view text) { setString(key, text); }
    void set(std::string_view key, const void* data, int size);

    bool getInt(std::string_view key, int& out) const { return get(key, &out, sizeof out); }
    bool getFloat(std::string_view key, float& out) const { return get(key, &out, sizeof out); }
    bool getByte(std::string_view key, unsigned char& out) const { return get(key, &out, sizeof out); }
    bool getLong(std::string_view key, long long& out) const { return get(key, &out, sizeof out); }
    bool getString(std::string_view key, std::string& out) const;
    bool get(std::string_view key, std::string& out) const { return getString(key, out); }
    bool get(std::string_view key, void* out, int size) const;

    // The value, or 0 where a get would give false.
    int intValue(std::string_view key) const { return valueOrZero<int>(key); }
    float floatValue(std::string_view key) const { return valueOrZero<float>(key); }
    unsigned char byteValue(std::string_view key) const { return valueOrZero<unsigned char>(key); }

    void remove(std::string_view key);
    void clear() { m_values.clear(); }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class T>
    T valueOrZero(std::string_view key) const
    {
        T value{};
        get(key, &value, sizeof value);
        return value;
    }

    static DataCache* instance;

    // The bytes are held in a string because it keeps short ones inside itself.
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_values;
};

} // namespace ztlib
