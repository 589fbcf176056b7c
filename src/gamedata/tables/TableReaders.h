#pragma once

#include "gamedata/tables/Table.h"
#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"

#include <string>

// The three ways in which a table file becomes records. Each replaces the table's rows; when the file is
// missing or does not hold what it claims, the table is left empty and the result is false.

template <class T>
engine::Ref<T> readRecord(BinaryReadUtil* reader, int version)
{
    engine::Ref<T> record = T::create();
    record->load(reader, version);
    return record;
}

template <class T>
bool readRows(const std::string& path, Table<T>& table)
{
    table.clear();
    const bool isWhole = readTableFile(
        path, [&](BinaryReadUtil* reader, int version) { table.push_back(readRecord<T>(reader, version)); });
    if (!isWhole)
        table.clear();
    return isWhole;
}

// Group i holds the rows whose key is i. The last row's key is the last group; rows beyond it are in none.
template <class T>
bool readGroups(const std::string& path, GroupedTable<T>& groups, int T::*key)
{
    groups.clear();
    Table<T> rows;
    int size = 0;
    const bool isWhole = readTableFile(path, [&](BinaryReadUtil* reader, int version) {
        if (rows.empty())
            size = reader->remaining();
        rows.push_back(readRecord<T>(reader, version));
    });
    const int lastKey = rows.empty() ? -1 : rows.back().get()->*key;
    if (!isWhole || lastKey > size)
        return false;

    groups.resize(lastKey < 0 ? 0 : lastKey + 1);
    for (T* row : rows) {
        if (row->*key >= 0 && row->*key <= lastKey)
            groups[row->*key].push_back(row);
    }
    return true;
}

// A group for each run of rows with one key. `readRow` takes the reader, the version and the key to fill.
template <class T, class ReadRow>
bool readRuns(const std::string& path, GroupedTable<T>& groups, ReadRow readRow)
{
    groups.clear();
    int previousKey = 0;
    const bool isWhole = readTableFile(path, [&](BinaryReadUtil* reader, int version) {
        int key = 0;
        engine::Ref<T> row = readRow(reader, version, key);
        if (groups.empty() || key != previousKey)
            groups.emplace_back();
        groups.back().push_back(row);
        previousKey = key;
    });
    if (!isWhole)
        groups.clear();
    return isWhole;
}
