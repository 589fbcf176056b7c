/*
 * Resolves resource paths, reads and writes whole files and remembers which resources were not
 * found. Relative paths are joined to the resource root, so setResourceRoot() has to come before
 * the first lookup of one. read() and require() report a failure through noteMissing(), while
 * exists() and write() do not. The folders, the list and its switch are shared by the whole
 * process.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace engine {

namespace {

std::string resourceFolder;
std::string saveFolder;
std::vector<std::string> missingResources;
bool isNotingMissing = true;

// An empty folder stays empty, and "/" does not become "//".
std::string withClosingSlash(std::string_view folder)
{
    std::string result(folder);
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

std::optional<std::size_t> sizeOfFile(const std::string& fullPath)
{
    struct stat status {};
    // stat() succeeds for a folder too, so the type is checked as well.
    if (::stat(fullPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

std::optional<Bytes> readWhole(const std::string& fullPath)
{
    const auto size = sizeOfFile(fullPath);
    std::FILE* file = size ? std::fopen(fullPath.c_str(), "rb") : nullptr;
    if (!file)
        return std::nullopt;
    Bytes bytes(*size);
    // Reads the file as one item, so a short read gives 0 and fails. An empty file is taken as
    // read, because fread() returns 0 for a size of 0.
    const bool isWhole = bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, file) == 1;
    std::fclose(file);
    if (!isWhole)
        return std::nullopt;
    return bytes;
}

} // namespace

void Files::setResourceRoot(std::string_view folder)
{
    // Absolute, so that the full path of a full path is the same path.
    std::error_code ignored;
    resourceFolder = withClosingSlash(std::filesystem::absolute(folder, ignored).native());
}

const std::string& Files::resourceRoot()
{
    return resourceFolder;
}

void Files::setWritableFolder(std::string_view folder)
{
    std::error_code ignored;
    saveFolder = withClosingSlash(std::filesystem::absolute(folder, ignored).native());
}

const std::string& Files::writableFolder()
{
    return saveFolder;
}

std::string Files::fullPath(std::string_view path)
{
    return path.starts_with('/') ? std::string(path) : resourceFolder + std::string(path);
}

bool Files::exists(std::string_view path)
{
    return sizeOfFile(fullPath(path)).has_value();
}

bool Files::require(std::string_view path)
{
    if (exists(path))
        return true;
    noteMissing(path);
    return false;
}

std::optional<Bytes> Files::read(std::string_view path)
{
    auto bytes = readWhole(fullPath(path));
    if (!bytes)
        noteMissing(path);
    return bytes;
}

bool Files::write(const std::string& fullPath, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(fullPath.c_str(), "wb");
    if (!file)
        return false;
    const bool isWritten = size == 0 || std::fwrite(data, size, 1, file) == 1;
    // Closing comes first so that the file is closed even after a failed write. Buffered bytes may
    // go out only here, so its result counts too.
    return std::fclose(file) == 0 && isWritten;
}

const std::vector<std::string>& Files::missing()
{
    return missingResources;
}

void Files::noteMissing(std::string_view path)
{
    // With the root at /game/res/, both /game/res/ui/a.png and ui/a.png are listed as ui/a.png.
    if (path.starts_with(resourceFolder))
        path.remove_prefix(resourceFolder.size());
    if (!isNotingMissing || std::ranges::count(missingResources, path) > 0)
        return;
    missingResources.emplace_back(path);
    // The stored string is printed because a string_view need not end in a zero byte.
    logLine("[Files] missing or damaged resource: %s", missingResources.back().c_str());
}

void Files::forgetMissing()
{
    missingResources.clear();
}

void Files::setNotesMissing(bool notes)
{
    isNotingMissing = notes;
}

bool Files::notesMissing()
{
    return isNotingMissing;
}

} // namespace engine
