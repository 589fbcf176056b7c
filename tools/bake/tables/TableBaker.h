#pragma once

#include "bake/core/Plan.h"
#include "bake/tables/RowSet.h"
#include "bake/tables/TableWriter.h"

namespace bake {

// What every table's schema works with: the sources under content/tables/ and content/stages/, and the files
// to be made. A schema reads named fields from the rows of its kind and lists the cells in file order:
//
//     baker.bakeIndexed("track", "data/track.xd", [](const Row& row, int id) -> Cells {
//         return {id, Byte{row.choice("kind", {"line", "curve"})}, row.number("speed", 1.0)};
//     });
//
// Any kind of row may stand in any file. Fields that no schema asked for are refused at the end.
class TableBaker {
public:
    explicit TableBaker(Plan& plan);

    const Catalogue& catalogue() const { return m_plan.catalogue(); }

    // The rows written as [kind.name]. firstFreeId counts only at the first call for a kind.
    RowSet& rows(const std::string& kind, int firstFreeId = 0);
    // The top-level values of that name, for what is not a set of named rows: [settings], [[tip]].
    std::vector<const Value*> sections(std::string_view name) const;
    // The file is made from the first call on, even when it gets no rows.
    TableWriter& table(const std::string& path) { return m_tables[path]; }
    // For a file that belongs with the tables but is not one.
    void addFile(const std::string& path, Bytes content);

    // A fault in one row is recorded, and the next row follows.
    void forEach(const std::string& kind, const std::function<void(const Row&, int id)>& bake);
    bool attempt(const Value& source, const std::function<void()>& step);
    // For a table in which the game finds a row by its id. An id that no row has, up to the highest or to
    // leastRows, repeats the kind's first row.
    void bakeIndexed(const std::string& kind, const std::string& path,
                     const std::function<Cells(const Row&, int id)>& cellsOf, int leastRows = 0);
    // Ids that the game's code uses. They are demanded as soon as the kind has any row.
    void requireIds(const std::string& kind, std::initializer_list<int> ids, const std::string& why);

    void finish();

private:
    Plan& m_plan;
    size_t m_earlierErrors;
    std::deque<Value> m_documents;
    std::map<std::string, RowSet> m_rowSets;
    std::map<std::string, TableWriter> m_tables;
};

} // namespace bake
