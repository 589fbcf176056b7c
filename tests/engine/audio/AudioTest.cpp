/*
 * Checks the audio engine with and without a working output device, by reading back the samples
 * that it sends out. The tone is made in memory and written to a scratch folder that serves as the
 * resource root. SDL is steered through environment variables, which have to be set before the
 * device is opened: one test names a driver that does not exist, and the others use the disk
 * driver, which writes its output to a file.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "support/Scratch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <numbers>
#include <thread>

using namespace engine;

namespace {

// One second of 441 Hz at 0.8 of full scale, as a mono WAV file of 44,100 samples.
std::string loudTone()
{
    std::string file = "RIFF" + spell("ac580100") + "WAVEfmt " +
                       spell("10000000 0100 0100 44ac0000 88580100 0200 1000") + "data" + spell("88580100");
    for (int i = 0; i < 44100; ++i) {
        // One wave takes 100 samples, and 44100 / 100 gives the 441 Hz.
        const auto sample = int(0.8 * 32767 * std::sin(i * 2 * std::numbers::pi / 100));
        // WAV stores 16-bit samples with the low byte first.
        file += {char(sample), char(sample >> 8)};
    }
    return file;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override
    {
        Files::setResourceRoot(folder.path());
        folder.write("tone.wav", loudTone());
    }
    void TearDown() override { Audio::close(); }

    // The samples that reach the sound card in the first moments after `play`.
    std::vector<float> record(const std::function<void()>& play)
    {
        constexpr size_t kBytes = 100000;
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), true);
        EXPECT_TRUE(Audio::open());
        play();
        // The size is taken after `play`, so the wait is for sound mixed from then on.
        const size_t start = folder.read("out.raw").size();
        // Waits for 100,000 more bytes, which are 25,000 floats. At 10 milliseconds a try, it
        // gives up after about 30 seconds instead of hanging.
        for (int patience = 3000; patience > 0 && folder.read("out.raw").size() < start + kBytes; --patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The device is closed before the final read, so that nothing is still being written to
        // the file.
        Audio::close();

        const std::string bytes = folder.read("out.raw");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    ScratchFolder folder;
};

TEST_F(AudioTest, WithoutASoundCardItPlaysOnSilentlyAndStillReportsMissingFiles)
{
    setenv("SDL_AUDIODRIVER", "none-such", true);
    EXPECT_FALSE(Audio::open());
    Audio::playMusic("tone.wav", true);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_NE(Audio::playEffect("tone.wav"), Audio::kNoEffect);
    EXPECT_EQ(Audio::playEffect("gone.ogg"), Audio::kNoEffect);
    // Asking for music that cannot be found also ends the music that was playing.
    Audio::playMusic("lost.ogg", true);
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_THAT(Files::missing(), testing::ElementsAre("gone.ogg", "lost.ogg"));
}

TEST_F(AudioTest, ManyLoudEffectsOverMusicAreNotClipped)
{
    for (int i = 0; i < 12; ++i)
        folder.write(std::to_string(i) + ".wav", loudTone());
    Clock::simulate(0);
    const std::vector<float> samples = record([] {
        Audio::playMusic("tone.wav", true);
        for (int i = 0; i < 100; ++i) {
            // Only the simulated clock moves between the effects. In real time they start almost
            // together and so sound on top of each other.
            Clock::advance(0.01);
            EXPECT_NE(Audio::playEffect(std::to_string(i % 12) + ".wav"), Audio::kNoEffect);
        }
    });
    // The maximum is chosen by absolute value but returned with its sign, hence the outer abs.
    const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LE(peak, 1.0f);
    // A sine spends a tenth of its time within a hundredth of its peak; a clipped one most of it.
    const auto atPeak =
        std::ranges::count_if(samples, [&](float sample) { return std::abs(sample) > 0.99f * peak; });
    // Fewer than a fifth of the sounding samples may lie near the peak. Silent samples are left
    // out, since they would make the share look smaller.
    EXPECT_LT(atPeak * 5, std::ranges::count_if(samples, [](float sample) { return sample != 0; }));
}

TEST_F(AudioTest, VolumesOfZeroSilenceWhatIsPlayedAfterwards)
{
    // The volumes are set before the device is opened and must still hold once it is.
    Audio::setMusicVolume(0);
    Audio::setEffectsVolume(0);
    const std::vector<float> samples = record([] {
        Audio::playMusic("tone.wav", true);
        Audio::playEffect("tone.wav");
    });
    // An empty recording would pass the comparison below, as 0 equals 0.
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(std::ranges::count(samples, 0.0f), std::ssize(samples));
}

} // namespace
