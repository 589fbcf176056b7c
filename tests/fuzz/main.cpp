#include "fuzz/Readers.h"

#include <cstdint>
#include <cstdlib>

// libFuzzer's way in; tests/fuzz/run builds it and sets the environment.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Readers readers(std::getenv("FUZZ_RESOURCES"));
    if (!readers.feed(std::getenv("FUZZ_READER"), {reinterpret_cast<const char*>(data), size}))
        std::abort();
    return 0;
}
