/*
 * Plays music and effects through SDL_mixer, with all state in one object behind state(). Music is
 * handled here: a track's file is read once, kept in memory and streamed from there. Effects are
 * passed on to EffectMixer, which picks the channels. Volumes, the current track and the pause
 * flag are recorded whether or not there is a device, so the answers stay consistent in silence
 * and open() can apply the volumes later. The finished mix passes through the limiter on the audio
 * thread.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/EffectMixer.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms of sound at this sample rate.
constexpr int kBufferFrames = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

struct State {
    // Guards the calls that act on the mixer as a whole.
    bool hasDevice = false;
    // Belongs to the audio thread while there is a device.
    Limiter limiter{kSampleRate};
    EffectMixer effects;
    float effectsVolume = 1;
    // Owned; null when there is nothing to hear.
    Mix_Music* music = nullptr;
    // Set without a device too, and then the only sign that a track is on.
    std::string musicPath;
    // The tracks' files by full path. They are decoded as they play, so they are never dropped.
    std::map<std::string, Bytes> tracks;
    bool isMusicPaused = false;
    float musicVolume = 1;
};

// Never destroyed: the audio thread may still be mixing at exit.
State& state()
{
    static auto* instance = new State;
    return *instance;
}

void limitMix(void* limiter, Uint8* stream, int size)
{
    // SDL gives the size in bytes, and the span counts floats over both channels: 1024 stereo
    // frames are 8192 bytes, or 2048 floats. The cast relies on the format that openDevice() asks
    // for.
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), size / sizeof(float)});
}

// Mixing in floats lets the sum pass full scale unharmed until the limiter has seen it.
bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 allows no change of format, so SDL converts for the hardware and the limiter
    // still gets stereo floats at kSampleRate.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_SetPostMix(limitMix, &state().limiter);
    return true;
}

void applyVolumes()
{
    // The values wait in the state until open() calls this again.
    if (!state().hasDevice)
        return;
    // The mixer counts from 0 to 128, so a volume of 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(std::lround(state().musicVolume * MIX_MAX_VOLUME)));
    Mix_Volume(kAllChannels, static_cast<int>(std::lround(state().effectsVolume * MIX_MAX_VOLUME)));
}

// Null when the file cannot be read.
const Bytes* trackFile(std::string_view path)
{
    const std::string fullPath = Files::fullPath(path);
    if (const auto known = state().tracks.find(fullPath); known != state().tracks.end())
        return &known->second;
    std::optional<Bytes> file = Files::read(path);
    // A map does not move its elements, so the pointer stays good as more tracks are added. A
    // failed read is not remembered, and the next call tries again.
    return file ? &state().tracks.emplace(fullPath, std::move(*file)).first->second : nullptr;
}

// Gives Mix_HaltChannel, which returns an int, the signature that the channel operations share.
void haltChannel(int channel)
{
    Mix_HaltChannel(channel);
}

void withAllChannels(void (*operation)(int channel))
{
    if (state().hasDevice)
        operation(kAllChannels);
}

} // namespace

bool Audio::open()
{
    close();
    if (!openDevice()) {
        logLine("[Audio] no sound card; the game will be silent");
        return false;
    }
    state().hasDevice = true;
    // This allocates the channels, and new ones start at full volume, so the volumes have to be
    // applied after it.
    state().effects.setHasDevice(true);
    applyVolumes();
    return true;
}

void Audio::close()
{
    // Music and effects are freed while the mixer is still open. Both steps run without a device
    // too, since a track may be recorded and effects listed.
    stopMusic();
    state().effects.setHasDevice(false);
    if (!state().hasDevice)
        return;
    state().hasDevice = false;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::preloadMusic(std::string_view path)
{
    trackFile(path);
}

void Audio::playMusic(std::string_view path, bool loop)
{
    // The caller may have passed currentMusic().
    const std::string track(path);
    stopMusic();
    const Bytes* file = trackFile(track);
    if (!file)
        return;
    // Recorded before the device is checked, so that a silent game still reports its music. By now
    // the previous track has stopped, even if the new file turned out to be missing.
    state().musicPath = track;
    if (!state().hasDevice)
        return;
    // The mixer frees the SDL_RWops but not the bytes behind it; those stay in `tracks`, which has
    // to outlive the music.
    state().music =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), SDL_TRUE);
    // For music the number counts plays, so 1 is once; for a channel it counts repeats, and once
    // is 0.
    if (state().music)
        Mix_PlayMusic(state().music, loop ? kForever : 1);
    else
        Files::noteMissing(track);
}

void Audio::stopMusic()
{
    if (state().music)
        Mix_FreeMusic(state().music);
    state().music = nullptr;
    state().musicPath.clear();
    // Otherwise the next track would count as paused from its start.
    state().isMusicPaused = false;
}

void Audio::pauseMusic()
{
    // Needed beside the mixer's own state, because Mix_PlayingMusic also says yes for paused
    // music.
    state().isMusicPaused = true;
    if (state().music)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    state().isMusicPaused = false;
    if (state().music)
        Mix_ResumeMusic();
}

void Audio::rewindMusic()
{
    if (state().music)
        Mix_RewindMusic();
}

bool Audio::isMusicPlaying()
{
    if (state().musicPath.empty() || state().isMusicPaused)
        return false;
    // Without a device no track runs out: even one that does not loop counts as playing until it
    // is stopped. With one, a finished track gives false while currentMusic() still names it.
    return !state().hasDevice || Mix_PlayingMusic();
}

bool Audio::canPlayMusic()
{
    return state().hasDevice;
}

const std::string& Audio::currentMusic()
{
    return state().musicPath;
}

void Audio::setMusicVolume(float volume)
{
    state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

float Audio::musicVolume()
{
    return state().musicVolume;
}

void Audio::preloadEffect(std::string_view path)
{
    state().effects.preload(path);
}

void Audio::unloadEffect(std::string_view path)
{
    state().effects.unload(path);
}

Audio::Handle Audio::playEffect(std::string_view path, bool loop)
{
    return state().effects.play(path, loop);
}

void Audio::pauseEffect(Handle handle)
{
    // A handle whose channel has since been given to another sound matches nothing.
    state().effects.withChannel(handle, Mix_Pause);
}

void Audio::resumeEffect(Handle handle)
{
    state().effects.withChannel(handle, Mix_Resume);
}

void Audio::stopEffect(Handle handle)
{
    state().effects.withChannel(handle, haltChannel);
}

void Audio::pauseAllEffects()
{
    // Reaches the effects alone; music does not play on a channel.
    withAllChannels(Mix_Pause);
}

void Audio::resumeAllEffects()
{
    withAllChannels(Mix_Resume);
}

void Audio::stopAllEffects()
{
    withAllChannels(haltChannel);
}

void Audio::setEffectsVolume(float volume)
{
    // One volume for all channels, so sounds already playing change too.
    state().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

float Audio::effectsVolume()
{
    return state().effectsVolume;
}

} // namespace engine
