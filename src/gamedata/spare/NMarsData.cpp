/*
 * Reads one row and spreads its triples over three parallel lists, so that the same index in each
 * list leads back to one triple.
 */
#include "gamedata/spare/NMarsData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/XTool.h"

void NMarsData::load(BinaryReadUtil* reader, int /*version*/)
{
    id = reader->readShort();
    baseRate = reader->readFloat();
    ratePerLevel = reader->readFloat();
    for (const std::string& triple : XTool::split(reader->readUtf(), ";")) {
        const std::vector<int> numbers = row::ints(triple);
        // A short triple is dropped whole, which keeps the lists equally long.
        if (numbers.size() < columns.size())
            continue;
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].push_back(numbers[i]);
    }
}
