#pragma once

#include <map>
#include <string>

namespace ztlib {

// A file of encoded keys and values, guarded by a second file that holds its digest. It is strict: an
// empty key, or a file that has been changed from outside, ends the process. The game does not use it.
class DataPersistence {
public:
    static DataPersistence* getInstance();

    // With mode "0" a missing data file ends the process; with any other an empty one is made.
    void init(const std::string& folder, const std::string& mode);
    // Empty for an absent key.
    std::string getData(const std::string& key) const;
    void saveData(const std::string& key, const std::string& value);
    void writeFileDataMD5Value();
    std::string md5FileData() const;

private:
    void writeDataFile();

    std::string m_dataPath;
    std::string m_digestPath;
    // Both encoded.
    std::map<std::string, std::string> m_entries;
    std::string m_digest;
};

} // namespace ztlib
