/*
 * Keeps every value as raw bytes in one map, so numbers and texts share one key space, and setting
 * a key again replaces its value whatever it held before. release() drops all values and leaves
 * old pointers to the store invalid; the next getInstance() makes an empty one.
 */
#include "services/storage/DataCache.h"

#include "services/util/XTool.h"

namespace ztlib {

DataCache* DataCache::instance = nullptr;

DataCache* DataCache::getInstance()
{
    if (!instance) {
        instance = new DataCache;
        XTool::seedRandom(XTool::getSysTime());
    }
    return instance;
}

void DataCache::release()
{
    delete instance;
    instance = nullptr;
}

void DataCache::setString(std::string_view key, std::string_view text)
{
    if (const auto found = m_values.find(key); found != m_values.end())
        found->second = text;
    else
        m_values.emplace(key, text);
}

void DataCache::set(std::string_view key, const void* data, int size)
{
    // A negative size would turn into a huge unsigned length, so such a call changes nothing.
    if (size >= 0)
        setString(key, {static_cast<const char*>(data), static_cast<std::size_t>(size)});
}

bool DataCache::getString(std::string_view key, std::string& out) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    out = found->second;
    return true;
}

bool DataCache::get(std::string_view key, void* out, int size) const
{
    const auto found = m_values.find(key);
    // Width is the only check: a stored four-byte int can be read as a float, with its bits
    // unchanged, but not as an eight-byte long long.
    if (found == m_values.end() || std::ssize(found->second) != size)
        return false;
    found->second.copy(static_cast<char*>(out), size);
    return true;
}

void DataCache::remove(std::string_view key)
{
    if (const auto found = m_values.find(key); found != m_values.end())
        m_values.erase(found);
}

} // namespace ztlib
