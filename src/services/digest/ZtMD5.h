#pragma once

#include <string>

namespace ztlib {

// The MD5 digest of a text or a file, as 32 lowercase hexadecimal digits.
class ZtMD5 {
public:
    static std::string md5(const std::string& text);
    // Empty when the file cannot be opened.
    static std::string md5File(const std::string& path);
};

} // namespace ztlib
