/*
 * Collects the rows of one kind and resolves names and ids to them. It works in two passes: add
 * registers each row under its name and its own id, if it has one, and link then hands out free
 * ids and ties a row to the one it is like. Linking has to wait for the last add, since only then
 * is it known which ids are free and which names exist. The maps point into a deque, whose entries
 * stay in place as it grows at the end.
 */
#include "bake/tables/RowSet.h"

namespace bake {

namespace {

constexpr int kHighestId = 32767;

} // namespace

void RowSet::add(const Value& value)
{
    const Value* id = value.find("id");
    // The entry joins the set before its name and id are checked, so a row that fails below is
    // still among the entries.
    Entry& entry = m_entries.emplace_back(Entry{Row(value)});
    const auto [sameName, isNewName] = m_byName.emplace(std::pair(stageOf(value), value.key()), &entry);
    if (!isNewName) {
        value.fail("there is already a row '" + m_kind + "." + value.key() + "' at " +
                   sameName->second->row.value().origin().toString());
    }
    if (!id)
        return;
    const auto [sameId, isNewId] = m_byId.emplace(id->asInteger(0, kHighestId), &entry);
    if (!isNewId)
        id->fail("this id is taken by the " + m_kind + " '" + sameId->second->row.name() + "'");
    entry.id = sameId->first;
}

void RowSet::link(Entry& entry)
{
    if (entry.id < 0) {
        // With a first free id of 1 and the ids 1 and 3 taken, two rows without an id get 2 and 4.
        while (m_byId.contains(m_nextId))
            ++m_nextId;
        entry.id = m_nextId;
        m_byId[entry.id] = &entry;
    }

    const Value* like = entry.row.value().find("like");
    if (!like)
        return;
    const Row& base = named(*like).row;
    // If b is already like a, linking a to b meets a here and fails. The base is set only after
    // this walk, so the chains stay free of loops and the walk ends.
    for (const Row* ancestor = &base; ancestor; ancestor = ancestor->m_base) {
        if (ancestor == &entry.row)
            like->fail("'" + entry.row.name() + "' ends up being like itself");
    }
    entry.row.m_base = &base;
}

const RowSet::Entry& RowSet::operator[](const Value& reference)
{
    if (!reference.isTable())
        return named(reference);
    // A table is recognised by its address, so one that is referred to repeatedly joins only once.
    for (const Entry& entry : m_entries) {
        if (&entry.row.value() == &reference)
            return entry;
    }
    Entry& entry = m_entries.emplace_back(Entry{Row(reference)});
    link(entry);
    return entry;
}

int RowSet::idOf(const Row& row, std::string_view key)
{
    const Value* field = row.find(key);
    return !field || (field->isBoolean() && !field->asBoolean()) ? -1 : (*this)[*field].id;
}

const RowSet::Entry* RowSet::findId(int id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

std::string RowSet::stageOf(const Value& value)
{
    const std::string& file = value.origin().file;
    const std::string folder = file.substr(0, file.rfind('/'));
    const size_t slash = folder.rfind('/');
    // A file .../stages/one/rows.toml gives "one", while .../tables/rows.toml gives an empty text.
    return folder.substr(0, slash).ends_with("/stages") ? folder.substr(slash + 1) : "";
}

RowSet::Entry& RowSet::named(const Value& name)
{
    for (const std::string& stage : {stageOf(name), std::string()}) {
        if (const auto found = m_byName.find({stage, name.asText()}); found != m_byName.end())
            return *found->second;
    }
    name.fail("there is no " + m_kind + " '" + name.asText() + "'");
}

} // namespace bake
