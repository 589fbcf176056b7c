/*
 * Walks a table's header and rows in file order, hands each row to the caller's reader, and notes
 * a file that opens but cannot be read whole.
 */
#include "services/io/TableFile.h"

#include "services/io/BinaryReadUtil.h"

bool readTableFile(std::string_view path, const TableRowReader& readRow)
{
    BinaryReadUtil* reader = BinaryReadUtil::create(path);
    if (!reader)
        return false;
    const int version = reader->readInt();
    // The name is read only to move the reader on to the row count.
    reader->readUtf();
    const int rowCount = reader->readInt();

    // A row takes at least one byte.
    const bool isPlausible = reader->checkSize(rowCount);
    for (int row = 0; isPlausible && row < rowCount && !reader->hasOverrun(); ++row)
        readRow(reader, version);
    const bool isWhole = isPlausible && !reader->hasOverrun();
    reader->close();
    if (!isWhole)
        engine::Files::noteMissing(path);
    return isWhole;
}
