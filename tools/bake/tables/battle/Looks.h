#pragma once

#include "bake/core/Catalogue.h"
#include "bake/core/Value.h"

namespace bake {

// The animation that a field names, found in the catalogue: "orbs:red" is the animation "red" of orbs.am in
// the table's folder, and "orbs" is that file's animation 0. What is missing fails at the field's line.
class Looks {
public:
    Looks(const Catalogue& catalogue, const Value& field, const std::string& folder);

    const std::string& fileName() const { return m_fileName; }
    // Without folder and extension, as the tables hold them.
    const std::vector<std::string>& sheets() const { return m_sheets; }
    std::string sheetList() const;
    int id() const { return m_id; }

    // `use` says what the game plays it for.
    const AnimationInfo& need(int id, const std::string& use) const;
    void needRange(int firstId, int lastId, const std::string& use) const;
    void needBodyBox(int id) const;
    // For an optional animation that replaces the body while it plays.
    void needBodyBoxIfPresent(int id) const;
    void needAttackBox(int id) const;
    [[noreturn]] void fail(int id, const std::string& fault) const;

private:
    const Value& m_field;
    std::string m_fileName;
    std::string m_path;
    const AnimationFileInfo* m_file = nullptr;
    std::vector<std::string> m_sheets;
    int m_id = 0;
};

} // namespace bake
