#pragma once

#include <string>
#include <string_view>

// Bytes spelled out: pairs of hexadecimal digits, and 'texts', which get their 16-bit length.
std::string spell(std::string_view source);

// A temporary folder, removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    // Empty for a file that is not there.
    std::string read(const std::string& name) const;
    void write(const std::string& name, std::string_view content) const;
    void writeCompressed(const std::string& name, std::string_view content) const;
    // An .xd file with the given row count, and the rows as spell() reads them.
    void writeTable(const std::string& name, int rowCount, std::string_view rows) const;

private:
    std::string m_path;
};
