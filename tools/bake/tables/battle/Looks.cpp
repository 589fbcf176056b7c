/*
 * Resolves the animation text of a table field against the catalogue and offers the checks that
 * other bakers run on it. The constructor settles the file, the id and the sheet names; the checks
 * then look up ids in that same file, and report what is wrong through the field.
 */
#include "bake/tables/battle/Looks.h"

#include "bake/tables/TableWriter.h"

namespace bake {

// The field is kept by reference for later failures, so it must outlive this object.
Looks::Looks(const Catalogue& catalogue, const Value& field, const std::string& folder) : m_field(field)
{
    const std::string& text = field.asText();
    const size_t colon = text.find(':');
    // Without a colon the length is npos, which takes the whole text as the file name.
    m_fileName = text.substr(0, colon);
    m_path = folder + m_fileName + ".am";
    m_file = catalogue.findAnimationFile(m_path);
    if (!m_file)
        field.fail("there is no animation file '" + m_path + "'");

    // Without a colon the id stays 0, and whether that animation exists is not checked until need
    // is called.
    if (colon != std::string::npos) {
        const AnimationInfo* animation = m_file->find(text.substr(colon + 1));
        if (!animation)
            field.fail("'" + m_path + "' has no animation '" + text.substr(colon + 1) + "'");
        m_id = animation->id;
    }

    constexpr std::string_view kEnding = ".png";
    for (const std::string& sheet : m_file->sheets) {
        if (!sheet.starts_with(folder) || !sheet.ends_with(kEnding))
            field.fail("'" + m_path + "' draws from '" + sheet + "', but its sheets must be " + folder +
                       "*.png");
        // With the folder "item/", "item/gem.png" is kept as "gem".
        m_sheets.push_back(sheet.substr(folder.size(), sheet.size() - folder.size() - kEnding.size()));
    }
}

std::string Looks::sheetList() const
{
    return joined(m_sheets, ",");
}

const AnimationInfo& Looks::need(int id, const std::string& use) const
{
    // An animation of length 0 counts as missing.
    const AnimationInfo* animation = m_file->find(id);
    if (!animation || animation->length <= 0)
        fail(id, "is missing (" + use + ")");
    return *animation;
}

void Looks::needRange(int firstId, int lastId, const std::string& use) const
{
    for (int id = firstId; id <= lastId; ++id)
        need(id, use);
}

void Looks::needBodyBox(int id) const
{
    if (!need(id, "the body").hasBodyBox)
        fail(id, "has no body box");
}

void Looks::needBodyBoxIfPresent(int id) const
{
    // Absent or empty is accepted here, but once it has frames the body box is compulsory.
    if (const AnimationInfo* animation = m_file->find(id); animation && animation->length > 0)
        needBodyBox(id);
}

void Looks::needAttackBox(int id) const
{
    if (!need(id, "the body").hasAttackBox)
        fail(id, "has no attack box, so it can hit nothing");
}

void Looks::fail(int id, const std::string& fault) const
{
    m_field.fail("animation " + std::to_string(id) + " of '" + m_path + "' " + fault);
}

} // namespace bake
