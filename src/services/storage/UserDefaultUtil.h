#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

// Typed, encoded values in the engine's settings store. Each save is written to disk at once, unless an
// engine::Settings::Batch is open. A key that was never saved loads as empty, 0 or false.
class UserDefaultUtil : public engine::Object {
public:
    static UserDefaultUtil* getInstance();
    static void destoryInstance();

    void saveData(std::string_view key, std::string_view text) { encryptData(key, text); }
    // Without this overload a literal would be saved as `true`.
    void saveData(std::string_view key, const char* text) { encryptData(key, text); }
    void saveData(std::string_view key, int value) { saveData(key, static_cast<long long>(value)); }
    void saveData(std::string_view key, long long value);
    void saveData(std::string_view key, bool value) { encryptData(key, value ? "1" : "0"); }
    void saveData(std::string_view key, float value) { saveData(key, static_cast<double>(value)); }
    void saveData(std::string_view key, double value);
    void encryptData(std::string_view key, std::string_view text);

    std::string loadData(std::string_view key) const;
    std::string loadStringData(std::string_view key) const { return loadData(key); }
    // A number beyond the type's range loads as the nearest that fits.
    int loadIntData(std::string_view key) const;
    long long loadLongData(std::string_view key) const;
    bool loadBoolData(std::string_view key) const { return loadIntData(key) != 0; }
    float loadFloatData(std::string_view key) const;
    double loadDoubleData(std::string_view key) const;
};
