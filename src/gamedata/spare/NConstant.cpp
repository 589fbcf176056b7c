/*
 * Loads integer constants from pairs of index and value and looks them up by index. load gathers
 * the pairs in a temporary list, which setValue copies over the front of m_values.
 */
#include "gamedata/spare/NConstant.h"

#include "services/io/BinaryReadUtil.h"

#include <algorithm>

void NConstant::load()
{
    BinaryReadUtil* reader = BinaryReadUtil::create("cfg/util_data.xd");
    if (!reader)
        return;
    reader->readInt(); // version
    reader->readUtf(); // name
    const int count = reader->readInt();
    // A refused count leaves the list empty, so the present values stay.
    std::vector<int> values(reader->checkSize(count) ? count : 0);
    for (std::size_t row = 0; row < values.size(); ++row) {
        const int index = reader->readShort();
        const int value = reader->readInt();
        if (!reader->hasOverrun() && index >= 0 && index < count)
            values[index] = value;
    }
    // Indexes below count that no row named are passed on as 0.
    reader->close();
    setValue(values);
}

void NConstant::setValue(const std::vector<int>& values)
{
    std::copy_n(values.begin(), std::min(values.size(), m_values.size()), m_values.begin());
}

int NConstant::integer(int index) const
{
    return index >= 0 && index <= kLast ? m_values[index] : 0;
}
