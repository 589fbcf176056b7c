#include "bake/core/Cache.h"

namespace bake {

Bytes Cache::fetch(const std::string& key, const std::function<Bytes()>& make) const
{
    // An empty entry is what a power cut leaves behind.
    Bytes result = has(key) ? readFile(pathOf(key)) : Bytes();
    if (result.empty()) {
        result = make();
        writeFile(pathOf(key), result);
    }
    return result;
}

std::string Cache::pathOf(const std::string& key) const
{
    return m_folder + "/" + key.substr(0, 2) + "/" + key.substr(2);
}

} // namespace bake
