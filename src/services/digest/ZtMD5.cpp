/*
 * Hashes a text or file in one call; binary mode keeps newline translation from altering the
 * file's bytes.
 */
#include "services/digest/ZtMD5.h"

#include "services/digest/MD5.h"

#include <fstream>

namespace ztlib {

std::string ZtMD5::md5(const std::string& text)
{
    return MD5(text).toString();
}

std::string ZtMD5::md5File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file ? MD5(file).toString() : "";
}

} // namespace ztlib
