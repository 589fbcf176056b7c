#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The content of a file, text or not.
using Bytes = std::string;

// These throw an Error when the file cannot be read or written.
Bytes readFile(const std::string& path);
// Makes the folders on the way. Other processes see the old file or the new one, never a part.
void writeFile(const std::string& path, std::string_view content);

bool fileExists(const std::string& path);
// The files with that ending at any depth, as sorted paths that start with the folder; none without a folder.
std::vector<std::string> listFiles(const std::string& folder, std::string_view ending);
// The names of the folders directly inside, sorted.
std::vector<std::string> listFolders(const std::string& folder);
// "content/a/b.toml" gives "b".
std::string fileStem(const std::string& path);

} // namespace bake
