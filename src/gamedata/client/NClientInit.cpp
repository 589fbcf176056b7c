/*
 * Loads a list of text values and serves them by position, converted on request. A few that are
 * read as ready-made fields are converted once, in setValue.
 */
#include "gamedata/client/NClientInit.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

namespace {

// Positions count from 0 in the order of the file.
enum Position {
    kNearMissMargin = 16,
    kCrystalValues = 38,
    kEnemyScoreTiers = 46,
};

} // namespace

bool NClientInit::load()
{
    std::vector<std::string> values;
    const bool isWhole = readTableFile(kFile, [&](BinaryReadUtil* reader, int) {
        // The number is read only to reach the text behind it; the order of the rows decides a
        // value's position.
        reader->readShort(); // the row's number
        values.push_back(reader->readUtf());
    });
    // The values are taken over even when the file is short, and the result then tells the caller
    // not to rely on them.
    setValue(std::move(values));
    return isWhole && std::ssize(m_values) >= kRequiredValues;
}

void NClientInit::setValue(std::vector<std::string> values)
{
    // The list has to be in place first, because the conversions below read from it.
    m_values = std::move(values);
    nearMissMargin = number(kNearMissMargin);
    crystalValues = integers(kCrystalValues);
    enemyScoreTiers = integers(kEnemyScoreTiers);
}

const std::string& NClientInit::text(int position) const
{
    // The empty text is static because a reference to it is returned for a position outside the
    // list.
    static const std::string kAbsent;
    return position >= 0 && position < std::ssize(m_values) ? m_values[position] : kAbsent;
}

int NClientInit::integer(int position) const
{
    return StringUtil::toInt(text(position));
}

float NClientInit::number(int position) const
{
    return StringUtil::toFloat(text(position));
}

std::vector<int> NClientInit::integers(int position) const
{
    return row::ints(text(position));
}

std::vector<float> NClientInit::numbers(int position) const
{
    return row::floats(text(position));
}

std::vector<std::string> NClientInit::texts(int position) const
{
    return XTool::split(text(position), ";");
}
