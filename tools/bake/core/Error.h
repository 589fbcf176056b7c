#pragma once

#include <stdexcept>
#include <string>

namespace bake {

// A place in the content sources. Line 0 stands for the file as a whole.
struct Origin {
    std::string file;
    int line = 0;

    std::string toString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// A fault in the content, which reads "file:line: reason". The baker reports it and goes on with the next
// source or job, so that one run lists all that is wrong.
class Error : public std::runtime_error {
public:
    Error(const Origin& origin, const std::string& reason) : runtime_error(origin.toString() + ": " + reason)
    {
    }
};

} // namespace bake
