/*
 * Makes the tests' input files, in a folder that lives as long as its object. spell() turns a
 * short notation into bytes, and writeTable() puts a header before the rows. What is to be
 * compressed goes through zlib and then to write().
 */
#include "support/Scratch.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <zlib.h>

namespace fs = std::filesystem;

std::string spell(std::string_view source)
{
    std::string bytes;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\'') {
            const size_t length = source.find('\'', i + 1) - i - 1;
            // High byte first: 'ab' becomes 00 02 61 62.
            bytes += {char(length >> 8), char(length)};
            bytes += source.substr(i + 1, length);
            // Ends on the closing quote, which the loop's own increment then passes.
            i += length + 1;
        } else if (source[i] != ' ') {
            bytes += char(std::stoi(std::string(source.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

ScratchFolder::ScratchFolder() : m_path(fs::temp_directory_path() / "heron-test-XXXXXX")
{
    // mkdtemp() replaces the six X in place, so two runs at once get different folders.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot create " + m_path);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    fs::remove_all(m_path, ignored);
}

std::string ScratchFolder::read(const std::string& name) const
{
    std::ifstream file(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void ScratchFolder::write(const std::string& name, std::string_view content) const
{
    fs::create_directories(fs::path(*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << content;
}

void ScratchFolder::writeCompressed(const std::string& name, std::string_view content) const
{
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    // compress() has lowered size from the worst case to what it really wrote.
    write(name, packed.substr(0, size));
}

void ScratchFolder::writeTable(const std::string& name, int rowCount, std::string_view rows) const
{
    writeCompressed(name, spell(engine::format("00000001 'table' %08x", rowCount)) + spell(rows));
}
