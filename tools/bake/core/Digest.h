#pragma once

#include <string>
#include <string_view>

namespace bake {

// Collects all that a baked result depends on into one cache key.
class Digest {
public:
    // Starts from the source code of one kind of baker, named by its folder ("sounds" is tools/bake/sounds/),
    // so that a change to that code bakes its results anew and leaves all others alone.
    static Digest ofBaker(std::string_view folder);

    Digest& add(std::string_view bytes);
    Digest& add(double number);

    // 32 hexadecimal digits.
    std::string key() const;

private:
    std::string m_input;
};

} // namespace bake
