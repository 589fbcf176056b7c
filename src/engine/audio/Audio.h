#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One music track and any number of effects, named by resource path; volumes run from 0 to 1.
// Before open(), or without a sound card, everything works as usual and nothing is heard.
class Audio {
public:
    // Names one playing of an effect.
    using Handle = unsigned;
    static constexpr Handle kNoEffect = 0;

    // False when there is no sound card.
    static bool open();
    // Stops everything and frees what was loaded.
    static void close();

    static void preloadMusic(std::string_view path);
    static void playMusic(std::string_view path, bool loop);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static bool isMusicPlaying();
    static bool canPlayMusic();
    // Empty when the music is stopped.
    static const std::string& currentMusic();
    static void setMusicVolume(float volume);
    static float musicVolume();

    static void preloadEffect(std::string_view path);
    static void unloadEffect(std::string_view path);
    // kNoEffect when the file is missing.
    static Handle playEffect(std::string_view path, bool loop = false);
    static void pauseEffect(Handle handle);
    static void resumeEffect(Handle handle);
    static void stopEffect(Handle handle);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void setEffectsVolume(float volume);
    static float effectsVolume();

    // A desktop has nothing to shake: these are accepted and ignored.
    static void vibrate(std::int64_t /*milliseconds*/) {}
    static void vibrate(std::span<const long long> /*pattern*/) {}
    static void cancelVibration() {}
};

} // namespace engine
