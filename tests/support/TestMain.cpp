#include "support/Process.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& all)
{
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            if (suite.GetTestInfo(t)->should_run())
                names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
    }
    return names;
}

bool passesAlone(const std::string& test, std::string& output)
{
    const std::string command = "/proc/" + std::to_string(getpid()) +
                                "/exe --gtest_also_run_disabled_tests --gtest_filter='" + test + "' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return false;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, child))
        output.append(buffer, count);
    return pclose(child) == 0;
}

// Prints a line for each test, and the output of those that fail. The result is their number.
int runApart(const std::vector<std::string>& tests)
{
    std::atomic<size_t> next = 0;
    std::mutex printing;
    std::vector<std::string> failed;
    const auto work = [&] {
        for (size_t i = next++; i < tests.size(); i = next++) {
            std::string output;
            const bool passed = passesAlone(tests[i], output);
            const std::lock_guard guard(printing);
            if (passed) {
                std::printf("[       OK ] %s\n", tests[i].c_str());
            } else {
                std::printf("%s[  FAILED  ] %s\n", output.c_str(), tests[i].c_str());
                failed.push_back(tests[i]);
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency() / 2));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();

    std::printf("[  PASSED  ] %zu of %zu tests.\n", tests.size() - failed.size(), tests.size());
    for (const std::string& test : failed)
        std::printf("[  FAILED  ] %s\n", test.c_str());
    return failed.size();
}

// The game is made of singletons and a process holds one Java VM, so each test gets a process of its
// own. A filter that selects a single test runs it right here, which suits a debugger.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override
    {
        if (all.test_to_run_count() > 1)
            endProcess(runApart(selectedTests(all)) == 0 ? 0 : 1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    endProcess(RUN_ALL_TESTS());
}
