#include "battle/entities/KeyedValue.h"

#include "services/storage/DataCache.h"

#include <type_traits>
#include <unordered_map>

using ztlib::DataCache;

namespace {

// How many values are bound to each key. Ids start afresh with every battle, so an entity that is released
// late can share its key with a living one. Never destroyed: entities may outlive the other statics.
std::unordered_map<std::string, int>& bindingCounts()
{
    static auto* counts = new std::unordered_map<std::string, int>;
    return *counts;
}

} // namespace

template <class T>
T keyed::get(const std::string& key)
{
    if constexpr (std::is_same_v<T, bool>)
        return DataCache::getInstance()->byteValue(key) != 0;
    else if constexpr (std::is_same_v<T, float>)
        return DataCache::getInstance()->floatValue(key);
    else
        return DataCache::getInstance()->intValue(key);
}

template <class T>
void keyed::set(const std::string& key, T value)
{
    if constexpr (std::is_same_v<T, bool>)
        DataCache::getInstance()->setByte(key, value);
    else if constexpr (std::is_same_v<T, float>)
        DataCache::getInstance()->setFloat(key, value);
    else
        DataCache::getInstance()->setInt(key, value);
}

template <class T>
void KeyedValue<T>::bind(std::string key)
{
    if (key == m_key)
        return;
    unbind();
    m_key = std::move(key);
    if (!m_key.empty())
        ++bindingCounts()[m_key];
}

template <class T>
void KeyedValue<T>::unbind()
{
    if (m_key.empty() || --bindingCounts()[m_key] > 0)
        return;
    bindingCounts().erase(m_key);
    DataCache::getInstance()->remove(m_key);
}

template bool keyed::get(const std::string&);
template int keyed::get(const std::string&);
template float keyed::get(const std::string&);
template void keyed::set(const std::string&, bool);
template void keyed::set(const std::string&, int);
template void keyed::set(const std::string&, float);
template class KeyedValue<bool>;
template class KeyedValue<int>;
template class KeyedValue<float>;
