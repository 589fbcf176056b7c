#pragma once

#include "support/Scratch.h"

#include <string>
#include <string_view>

// Hands arbitrary bytes to one of the game's readers and uses what it made of them: for the fuzzer, and for
// replaying what the fuzzer found. Compressed formats are given inflated, checksummed ones without the sum.
class Readers {
public:
    // Works on a copy of the tables in this folder, and makes that copy the resource root.
    explicit Readers(const std::string& resources);

    // False when no reader has that name.
    bool feed(std::string_view reader, std::string_view input);

private:
    // The first line is the table's path.
    void feedTable(std::string_view input);
    void feedAnimation(std::string_view input);
    void feedSettings(std::string_view input);

    ScratchFolder m_folder;
};
