/*
 * Reads, writes and lists files for the baker. Reading and writing turn failures into an Error
 * that names the path, while the listings treat a missing folder as empty and sort their results,
 * since directory order is unspecified.
 */
#include "bake/core/Files.h"

#include "bake/core/Error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace bake {

Bytes readFile(const std::string& path)
{
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    Bytes content(failure ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file is no failure: reading zero bytes succeeds and gives empty content.
    if (failure || !file.read(content.data(), static_cast<std::streamsize>(content.size())))
        throw Error({path}, "cannot be read");
    return content;
}

void writeFile(const std::string& path, std::string_view content)
{
    std::error_code failure;
    // The absolute path gives even a bare file name a parent folder. A failure here shows when the
    // file cannot be opened below.
    fs::create_directories(fs::absolute(path).parent_path(), failure);
    // The thread id keeps parallel writers of one path apart, and staying in the same folder lets
    // the rename replace the target in one step.
    const std::string temporary = path + ".part" + std::to_string(gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so a full disk shows up in the stream's state before the rename.
    file.close();
    if (file)
        fs::rename(temporary, path, failure);
    if (!file || failure) {
        fs::remove(temporary, failure);
        throw Error({path}, "cannot be written");
    }
}

bool fileExists(const std::string& path)
{
    std::error_code failure;
    return fs::is_regular_file(path, failure);
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view ending)
{
    std::vector<std::string> paths;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending))
            paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> listFolders(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string fileStem(const std::string& path)
{
    return fs::path(path).stem();
}

} // namespace bake
