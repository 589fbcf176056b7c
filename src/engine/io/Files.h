#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Where the game's files live, and whole-file reads and writes. A relative path names a resource; an
// absolute one stands as it is. Folders are given back with a closing '/'.
class Files {
public:
    static void setResourceRoot(std::string_view folder);
    static const std::string& resourceRoot();
    static void setWritableFolder(std::string_view folder);
    static const std::string& writableFolder();

    static std::string fullPath(std::string_view path);
    // The way to probe for an optional file: it never counts the file as missing.
    static bool exists(std::string_view path);
    // Like exists(), for a file that ought to be there.
    static bool require(std::string_view path);
    // Nothing when the file cannot be read, which counts it as missing.
    static std::optional<Bytes> read(std::string_view path);
    static bool write(const std::string& fullPath, const void* data, std::size_t size);

    // The resources that were asked for and not found, each once, relative to the resource root. A reader
    // adds one that it finds damaged.
    static const std::vector<std::string>& missing();
    static void noteMissing(std::string_view path);
    static void forgetMissing();
    // While this is off, nothing is added to the list.
    static void setNotesMissing(bool notes);
    static bool notesMissing();
};

} // namespace engine
