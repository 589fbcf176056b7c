#pragma once

#include "services/io/BinaryReadUtil.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

// Loads the record from one row, as spell() reads it. The row must be consumed to its last byte.
template <class T>
void readRow(T& record, std::string_view row)
{
    const std::string bytes = spell(row);
    BinaryReadUtil* reader = BinaryReadUtil::createWithContent({bytes.begin(), bytes.end()});
    record.load(reader, 1);
    EXPECT_EQ(reader->remaining(), 0) << row;
    EXPECT_FALSE(reader->hasOverrun()) << row;
}
