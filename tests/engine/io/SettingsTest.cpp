/*
 * Tests the static settings store against real files in a scratch folder: round trips, batching,
 * recovery from damage, a full disk, a second process and a kill in mid-save. The store is shared
 * by the whole process, so the fixture holds just the folder, and a test imitates a restart by
 * opening that folder again. What the getters return is checked apart from what has reached
 * settings.txt, which the tests read directly.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "support/Scratch.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { reopen(); }

    void reopen()
    {
        std::string problem;
        ASSERT_TRUE(Settings::open(folder.path(), problem)) << problem;
    }
    static bool save(std::string_view key, std::string_view value)
    {
        Settings::setString(key, value);
        return Settings::flush();
    }

    ScratchFolder folder;
};

TEST_F(SettingsTest, AnyTextSurvivesARestart)
{
    // The length is given because the text holds a zero byte, where a plain C string would end. It
    // also puts the separator, a line break and a literal backslash-n into one key and value.
    const std::string awkward("a=b\n\\n\\\0\xff=", 10);
    save(awkward, awkward);
    save("empty", "");
    Settings::setInteger("number", -1);
    reopen();
    EXPECT_EQ(Settings::getString(awkward), awkward);
    // The fallback differs from the stored text, so an empty value cannot pass for a missing one.
    EXPECT_EQ(Settings::getString("empty", "absent"), "");
    EXPECT_EQ(Settings::getInteger("number"), -1);
    EXPECT_EQ(Settings::getInteger("absent", 7), 7);
}

TEST_F(SettingsTest, NothingIsWrittenUntilTheOutermostBatchEnds)
{
    {
        const Settings::Batch outer;
        {
            const Settings::Batch inner;
            // save() calls flush(), so this also shows that an explicit flush is held back while a
            // batch is open.
            save("price", "paid");
        }
        EXPECT_EQ(folder.read("settings.txt"), "");
    }
    EXPECT_THAT(folder.read("settings.txt"), HasSubstr("price=paid"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheCopyTakesItsPlace)
{
    save("crystals", "500");
    const std::string good = folder.read("settings.txt");
    std::string altered = good;
    // One digit changes and the length stays the same, so the damage can be noticed by content
    // alone.
    altered[altered.find('5')] = '6';

    int number = 0;
    // Each pass relies on the one before having put the good file back, and the number of the file
    // set aside rises from 1 to 4.
    for (const std::string& damaged :
         {good.substr(0, good.size() - 1), altered, std::string(), std::string(5000, '\xfe')}) {
        folder.write("settings.txt", damaged);
        reopen();
        EXPECT_EQ(Settings::getString("crystals"), "500");
        EXPECT_EQ(folder.read("settings.txt.unreadable-" + std::to_string(++number)), damaged);
        EXPECT_EQ(folder.read("settings.txt"), good);
    }
}

TEST_F(SettingsTest, WithBothFilesDamagedItStartsEmptyAndOverwritesNeither)
{
    folder.write("settings.txt", "first");
    folder.write("settings.backup", "second");
    reopen();
    EXPECT_TRUE(save("key", "value"));
    EXPECT_EQ(folder.read("settings.txt.unreadable-1"), "first");
    EXPECT_EQ(folder.read("settings.backup.unreadable-1"), "second");
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldSaveSaysSoAndCatchesUpLater)
{
    save("stage", "1");
    const std::string old = folder.read("settings.txt");
    std::string log;
    // The sink refers to the local `log`, so it has to be replaced before this test returns.
    setLogSink([&](const std::string& line) { log += line; });

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A limit of 4 bytes per file makes writes fail as on a full disk. The hard limit stays as it
    // was, or the old soft limit could not be restored.
    const rlimit full{4, roomy.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = save("stage", "2");
    setrlimit(RLIMIT_FSIZE, &roomy);
    setLogSink({});

    EXPECT_FALSE(saved);
    EXPECT_THAT(log, HasSubstr("cannot save"));
    EXPECT_EQ(folder.read("settings.txt"), old);
    // The value 2 stayed in memory after the failed save, so a flush with no new change writes it.
    EXPECT_TRUE(Settings::flush());
    EXPECT_THAT(folder.read("settings.txt"), HasSubstr("stage=2"));
}

TEST_F(SettingsTest, ASecondGameIsRefusedTheFolder)
{
    const pid_t second = fork();
    if (second == 0) {
        std::string problem;
        const bool refused =
            !Settings::open(folder.path(), problem) && problem.starts_with("another running game");
        // Leaves at once, so that the child runs neither the remaining tests nor the exit handlers
        // it inherited.
        _exit(refused ? 0 : 1);
    }
    int status = -1;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0);
}

// Saves ever higher pairs of equal values, and writes a byte to `progress` after the first.
[[noreturn]] void saveForEver(int progress)
{
    for (bool isFirst = true;; isFirst = false) {
        {
            const Settings::Batch together;
            const int next = Settings::getInteger("a") + 1;
            Settings::setInteger("a", next);
            // Must not write yet, or a kill at this point would leave an `a` without its equal
            // `z`.
            Settings::flush();
            // The bulk makes a save last longer, so that a kill has a better chance to land inside
            // one.
            Settings::setString("padding", std::string(200000, char('a' + next % 26)));
            Settings::setInteger("z", next);
        }
        if (isFirst && write(progress, "", 1) != 1)
            _exit(1);
    }
}

TEST_F(SettingsTest, AProcessKilledWhileSavingLeavesAWholeSave)
{
    for (int round = 0; round < 30; ++round) {
        const int before = Settings::getInteger("a");
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        if (saver == 0)
            saveForEver(progress[1]);
        // With the parent's copy of the write end closed, read() returns 0 if the child dies
        // early, instead of waiting for ever.
        close(progress[1]);
        char byte;
        ASSERT_EQ(read(progress[0], &byte, 1), 1);
        close(progress[0]);
        // The delay grows from 0 to 29 * 170 = 4930 microseconds, which spreads the kills over
        // different moments of the saving.
        usleep(round * 170);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        reopen();
        // The byte from the pipe came after a finished first batch, so at least one newer save
        // must be found.
        ASSERT_GT(Settings::getInteger("a"), before);
        ASSERT_EQ(Settings::getInteger("z"), Settings::getInteger("a"));
        ASSERT_NE(access((folder / "settings.txt.unreadable-1").c_str(), F_OK), 0) << "the file was torn";
    }
}

} // namespace
