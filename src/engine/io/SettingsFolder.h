#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The settings on disk: a checksummed text file, replaced whole at each save, and a copy of the last good
// one to fall back on. The folder is locked against other games for as long as this object lives.
class SettingsFolder {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Null, with the reason in `problem`, when the folder cannot be written or is already claimed.
    static std::unique_ptr<SettingsFolder> claim(const std::string& path, std::string& problem);
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;
    ~SettingsFolder();

    // A file that cannot be understood is renamed, so that no save overwrites it.
    Values load();
    bool save(const Values& values);

private:
    SettingsFolder(std::string path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

    std::optional<Values> loadFile(const std::string& name);
    void setAside(const std::string& name);
    bool replaceFile(const char* name, const std::string& content, bool sync);

    std::string m_path;
    // The open folder, which carries the lock.
    int m_descriptor = -1;
};

} // namespace engine
