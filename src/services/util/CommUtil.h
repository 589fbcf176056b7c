#pragma once

#include <string>
#include <string_view>

namespace ztlib {

// Random numbers and texts that differ even within one second. Each draw reseeds the shared generator,
// and the game makes none.
class CommUtil {
public:
    // 0 to bound - 1; 0 for a bound of 0.
    static unsigned randUInt(unsigned bound);
    // Of digits and letters.
    static std::string randString(unsigned length);

private:
    static constexpr std::string_view _STRING_DATA =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static inline unsigned _SEED = 0;
};

} // namespace ztlib
