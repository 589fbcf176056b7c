#pragma once

#include "bake/tables/Row.h"

#include <deque>
#include <map>

namespace bake {

// All the rows of one kind, from every source file, and their ids. A name given in a stage's folder belongs
// to that stage and hides a shared one. Wherever a row is named, a table may stand instead: it joins the set.
class RowSet {
public:
    struct Entry {
        Row row;
        int id = -1;
    };

    // Rows without an `id` of their own take the free ones from firstFreeId up.
    RowSet(std::string kind, int firstFreeId) : m_kind(std::move(kind)), m_nextId(firstFreeId) {}

    // Add every named row, then link each, before anything is looked up.
    void add(const Value& value);
    void link(Entry& entry);

    const Entry& operator[](const Value& reference);
    // -1 when the field is left out or false.
    int idOf(const Row& row, std::string_view key);
    const Entry* findId(int id) const;
    int highestId() const { return m_byId.empty() ? -1 : m_byId.rbegin()->first; }
    // Stable, and grows when a table stands for a name.
    std::deque<Entry>& entries() { return m_entries; }

    // The folder under content/stages/ in which the value was written; empty for a shared file.
    static std::string stageOf(const Value& value);

private:
    Entry& named(const Value& name);

    std::string m_kind;
    int m_nextId;
    std::deque<Entry> m_entries;
    std::map<std::pair<std::string, std::string>, Entry*> m_byName; // by stage and name
    std::map<int, Entry*> m_byId;
};

} // namespace bake
