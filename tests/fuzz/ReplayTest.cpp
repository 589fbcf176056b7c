#include "fuzz/Readers.h"

#include "engine/io/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Each case once broke the reader that its name begins with. As for the fuzzer, a hang or a flood of
// memory counts as breaking it.
TEST(Readers, SurviveWhatTheFuzzerFound)
{
    constexpr unsigned kWatchdogSeconds = 120;
    constexpr long kMostKilobytes = 1 << 20;
    alarm(kWatchdogSeconds);
    Readers readers(fs::read_symlink("/proc/self/exe").parent_path() / "resources");
    for (const fs::path& path : fs::directory_iterator(SOURCE_FOLDER "/tests/fuzz/cases")) {
        const std::string name = path.filename();
        const engine::Bytes input = engine::Files::read(path.native()).value();
        EXPECT_TRUE(readers.feed(name.substr(0, name.find('-')), std::string(input.begin(), input.end())))
            << name;
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        ASSERT_LT(used.ru_maxrss, kMostKilobytes) << name;
    }
}
