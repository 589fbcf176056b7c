#pragma once

#include "bake/core/Files.h"

#include <functional>

namespace bake {

// A folder of finished results, each named by the key of all that went into it. Several threads and several
// bakers may use it at once, and it may be deleted between runs.
class Cache {
public:
    explicit Cache(std::string folder) : m_folder(std::move(folder)) {}

    bool has(const std::string& key) const { return fileExists(pathOf(key)); }
    // The result stored under the key; it is made and stored first when there is none.
    Bytes fetch(const std::string& key, const std::function<Bytes()>& make) const;

private:
    std::string pathOf(const std::string& key) const;

    std::string m_folder;
};

} // namespace bake
