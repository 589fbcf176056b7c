/*
 * Loads the TOML documents, builds a row set for each kind when it is first asked for, and
 * collects the baked cells in table writers. Rows are added, linked and baked each in an attempt
 * of their own, so that one faulty row does not hide the faults of others. The tables are turned
 * into files only in finish, and only if no error has joined the plan since construction.
 */
#include "bake/tables/TableBaker.h"

namespace bake {

// The errors are counted before the documents are read, so a document that fails to load also
// holds back the tables in finish.
TableBaker::TableBaker(Plan& plan) : m_plan(plan), m_earlierErrors(plan.errors().size())
{
    for (const char* folder : {"tables", "stages"}) {
        for (const std::string& path : listFiles(plan.sourcePath(folder), ".toml"))
            plan.attempt({path}, [&] { m_documents.push_back(Value::load(path)); });
    }
}

RowSet& TableBaker::rows(const std::string& kind, int firstFreeId)
{
    // Only the first call for a kind fills the set, so its firstFreeId is the one that counts.
    const auto [found, isNew] = m_rowSets.try_emplace(kind, kind, firstFreeId);
    RowSet& set = found->second;
    if (!isNew)
        return set;

    for (const Value* section : sections(kind)) {
        attempt(*section, [&] {
            for (const Value& row : section->asTable())
                attempt(row, [&] { set.add(row); });
        });
    }
    for (RowSet::Entry& entry : set.entries())
        attempt(entry.row.value(), [&] { set.link(entry); });
    return set;
}

std::vector<const Value*> TableBaker::sections(std::string_view name) const
{
    std::vector<const Value*> found;
    for (const Value& document : m_documents) {
        if (const Value* section = document.find(name))
            found.push_back(section);
    }
    return found;
}

void TableBaker::addFile(const std::string& path, Bytes content)
{
    // A baked file has no single source row, so its faults are placed at the tables folder.
    const Origin origin{m_plan.sourcePath("tables")};
    m_plan.attempt(origin, [&] { m_plan.addFile(origin, path, std::move(content)); });
}

void TableBaker::forEach(const std::string& kind, const std::function<void(const Row&, int id)>& bake)
{
    const std::deque<RowSet::Entry>& entries = rows(kind).entries();
    // By index, since baking a row may add another.
    for (size_t i = 0; i < entries.size(); ++i)
        attempt(entries[i].row.value(), [&] { bake(entries[i].row, entries[i].id); });
}

bool TableBaker::attempt(const Value& source, const std::function<void()>& step)
{
    return m_plan.attempt(source.origin(), step);
}

void TableBaker::bakeIndexed(const std::string& kind, const std::string& path,
                             const std::function<Cells(const Row&, int id)>& cellsOf, int leastRows)
{
    TableWriter& writer = table(path);
    forEach(kind, [&](const Row& row, int id) { writer.add(id, cellsOf(row, id)); });

    RowSet& set = rows(kind);
    if (set.entries().empty())
        return;
    const Row& first = set.entries().front().row;
    // Ids without a row are filled with the cells of the first row, made for the id in question.
    // With rows at 0 and 3 and leastRows at 6, these are 1, 2, 4 and 5. Without any row there is
    // nothing to fill from, hence the return above.
    for (int id = 0; id <= set.highestId() || id < leastRows; ++id) {
        if (!set.findId(id))
            attempt(first.value(), [&] { writer.add(id, cellsOf(first, id)); });
    }
}

void TableBaker::requireIds(const std::string& kind, std::initializer_list<int> ids, const std::string& why)
{
    RowSet& set = rows(kind);
    if (set.entries().empty())
        return;
    const Row& first = set.entries().front().row;
    for (const int id : ids) {
        const RowSet::Entry* entry = set.findId(id);
        attempt(first.value(), [&] {
            // The id must be written in the row's own table. One handed out by link does not
            // count, since it can change when other rows come or go.
            first.require(entry && entry->row.value().find("id"),
                          "one " + kind + " needs id = " + std::to_string(id) + ": " + why);
        });
    }
}

// Belongs after all baking: fields count as unknown when nothing has asked for them, so a table
// baked later would have its fields refused here. Errors found by that check hold back the files
// as well.
void TableBaker::finish()
{
    // A row that failed was not read to its end, so its other fields would pass for unknown.
    if (m_plan.errors().size() == m_earlierErrors) {
        for (const Value& document : m_documents)
            attempt(document, [&] { document.refuseUnknown(); });
    }
    // Half a set of tables would replace a whole one.
    if (m_plan.errors().size() > m_earlierErrors)
        return;

    for (const auto& [path, writer] : m_tables)
        addFile(path, writer.file(fileStem(path)));
}

} // namespace bake
