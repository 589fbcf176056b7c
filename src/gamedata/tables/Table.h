#pragma once

#include "engine/core/Object.h"

#include <vector>

// Base of the records that hold one table row each. A record is filled by its load(), which must consume
// exactly one row: rows carry no length. A record's `kept` fields are in the file, and nothing reads them.
template <class T>
struct Record : engine::Object {
    static T* create() { return engine::pooled<T>(); }
};

// The rows of one table, in file order. It shares their ownership with whoever else keeps a Ref.
template <class T>
struct Table : std::vector<engine::Ref<T>> {
    using std::vector<engine::Ref<T>>::vector;

    // Null for an index outside the table.
    T* row(int index) const { return unsigned(index) < this->size() ? (*this)[index].get() : nullptr; }
    int count() const { return int(this->size()); }
};

// A table whose rows are gathered into numbered groups: the forms of each boss, the lines of each wave.
template <class T>
struct GroupedTable : std::vector<Table<T>> {
    // Null for an index outside the table; a group inside it may be empty.
    const Table<T>* group(int index) const
    {
        return unsigned(index) < this->size() ? &(*this)[index] : nullptr;
    }
};
