#pragma once

#include <string>

// Typed access to the combat numbers in the keyed value store. T is int, float or bool (kept as a byte).
// A key that nobody wrote reads as 0.
namespace keyed {

template <class T>
T get(const std::string& key);
template <class T>
void set(const std::string& key, T value);

} // namespace keyed

// A combat number under a key made for one entity, such as an enemy's hit points. The key leaves the store
// with the last value bound to it, so a long fight does not fill the store with the dead.
template <class T>
class KeyedValue {
public:
    KeyedValue() = default;
    explicit KeyedValue(std::string key) { bind(std::move(key)); }
    KeyedValue(KeyedValue&& other) noexcept { m_key.swap(other.m_key); }
    ~KeyedValue() { unbind(); }

    void bind(std::string key);
    T get() const { return keyed::get<T>(m_key); }
    void set(T value) { keyed::set<T>(m_key, value); }

private:
    void unbind();

    std::string m_key;
};
