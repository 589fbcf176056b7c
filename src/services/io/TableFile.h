#pragma once

#include <functional>
#include <string_view>

class BinaryReadUtil;

using TableRowReader = std::function<void(BinaryReadUtil* reader, int version)>;

// Reads the frame of an .xd table (version, name, row count) and calls readRow once for each row.
// False when the file is missing, when it cannot hold as many rows as it claims (then none is read),
// or when it ends inside a row (then that row, read with zeros for what is missing, is the last).
bool readTableFile(std::string_view path, const TableRowReader& readRow);
