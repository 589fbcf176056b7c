/*
 * Runs the sound service on a scratch folder with a three-row effect table and empty media files,
 * so the tests are about bookkeeping, not about decoding. Effects are looked up by id in the table
 * that load() reads, so the resource root and the files must be in place before it is called.
 * Music volume is global to Audio and moves as the tests step actions and the scheduler by hand.
 */
#include "services/sound/NSound.h"

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        Files::setResourceRoot(root.path());
        // Each row is a two-byte id and a name. The first two share an id, and the third has no
        // name.
        root.writeTable("cfg/sound_effect.xd", 3, "000e 'blast0'  000e 'other'  0004 ''");
        root.write("media/blast0.ogg", "");
        root.write(kMusicMenu, "");
        sound->load();
    }

    ScratchFolder root;
    Ref<NSound> sound = NSound::create();
};

TEST_F(NSoundTest, TheFirstRowOfAnIdWinsAndAnEmptyNameIsNoRow)
{
    EXPECT_EQ(sound->getSoundFile(kSoundExplosion), "media/blast0.ogg");
    EXPECT_GT(sound->playEffect(kSoundExplosion), 0);
    EXPECT_EQ(sound->playEffect(kSoundPickUpUpgrade), NSound::kNotPlayed);
    EXPECT_EQ(sound->playEffect(nullptr), NSound::kNotPlayed);
}

TEST_F(NSoundTest, AskingForTheCurrentTrackDoesNotStartItAgain)
{
    sound->playBackgroundMusic(kMusicMenu);
    sound->pauseBackgroundMusic();
    // The track is still current while paused, so this request leaves it paused; after a stop the
    // same request starts it.
    sound->playBackgroundMusic(kMusicMenu);
    EXPECT_FALSE(sound->isBackgroundMusicPlaying());
    sound->stopBackgroundMusic();
    sound->playBackgroundMusic(kMusicMenu);
    EXPECT_TRUE(sound->isBackgroundMusicPlaying());
}

TEST_F(NSoundTest, OnlyAFadeMovesTheVolume)
{
    const auto run = [](int frames) {
        for (; frames > 0; --frames) {
            Node::stepAllActions(0.1f);
            Scheduler::instance().tick(0.1f);
        }
        return Audio::musicVolume();
    };
    Audio::setMusicVolume(0);
    EXPECT_EQ(run(3), 0);
    sound->musicVolumeFadeOut(2);
    // Ten frames of 0.1 are half of the two-second fade. It starts from full volume although the
    // volume was 0, and the tolerance allows for one frame's step of 0.05.
    EXPECT_NEAR(run(10), 0.5f, 0.06f);
    sound->musicVolumeReset();
    EXPECT_EQ(run(20), 1);
}

} // namespace
