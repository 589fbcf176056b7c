/*
 * Keeps encoded pairs in memory and mirrors them to a data file with one "key:value" line each.
 * init() has to come first, since it sets both paths and loads the pairs and the stored digest.
 * Each save rewrites the data file and then the digest; each read hashes the file again and
 * compares before it gives out a value.
 */
#include "services/storage/DataPersistence.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "services/digest/ZtMD5.h"
#include "services/storage/ZtBase64.h"

#include <cstdlib>
#include <fstream>

namespace ztlib {

namespace {

constexpr const char* kMustExistMode = "0";
constexpr char kSeparator = ':';

std::string encodedKey(const std::string& key)
{
    if (key.empty())
        std::exit(EXIT_FAILURE);
    return ZtBase64::getInstance()->base64Encode(key);
}

} // namespace

DataPersistence* DataPersistence::getInstance()
{
    static DataPersistence instance = [] {
        engine::logLine("new DataPersistence Object.");
        return DataPersistence();
    }();
    return &instance;
}

void DataPersistence::init(const std::string& folder, const std::string& mode)
{
    m_dataPath = folder + "/zt_prefs_files.zt";
    m_digestPath = folder + "/zt_prefs_info.zt";
    m_entries.clear();
    m_digest.clear();

    std::ifstream data(m_dataPath);
    if (!data) {
        if (mode == kMustExistMode)
            std::exit(EXIT_FAILURE);
        writeDataFile();
        return;
    }
    for (std::string line; std::getline(data, line);) {
        // Splitting at the first colon is unambiguous, because neither the encoding's alphabet nor
        // its padding contains one. Lines without a colon are skipped.
        if (const std::size_t separator = line.find(kSeparator); separator != std::string::npos)
            m_entries[line.substr(0, separator)] = line.substr(separator + 1);
    }
    // Without a digest file m_digest stays empty, as cleared above, and getData() then compares
    // the data file's hash with an empty text.
    std::ifstream(m_digestPath) >> m_digest;
}

std::string DataPersistence::getData(const std::string& key) const
{
    const auto found = m_entries.find(encodedKey(key));
    if (md5FileData() != m_digest) {
        engine::logLine("file data has been modified.");
        std::exit(EXIT_FAILURE);
    }
    return found == m_entries.end() ? "" : ZtBase64::getInstance()->base64Decode(found->second);
}

void DataPersistence::saveData(const std::string& key, const std::string& value)
{
    m_entries[encodedKey(key)] = ZtBase64::getInstance()->base64Encode(value);
    writeDataFile();
}

void DataPersistence::writeFileDataMD5Value()
{
    m_digest = md5FileData();
    engine::Files::write(m_digestPath, m_digest.data(), m_digest.size());
}

std::string DataPersistence::md5FileData() const
{
    return ZtMD5::md5File(m_dataPath);
}

void DataPersistence::writeDataFile()
{
    std::string content;
    for (const auto& [key, value] : m_entries)
        content += key + kSeparator + value + '\n';
    engine::Files::write(m_dataPath, content.data(), content.size());
    // The digest is taken from the file on disk, so the data has to be written first.
    writeFileDataMD5Value();
}

} // namespace ztlib
