#pragma once

#include "engine/audio/Audio.h"

#include <array>
#include <map>

struct Mix_Chunk;

namespace engine {

// The loaded effects and the voices that play them. A fight asks for far more sounds than can be told
// apart, so one effect gets only a few voices, and a new sound takes the place of the oldest.
class EffectMixer {
public:
    static constexpr int kVoiceCount = 32;

    // Without a device, effects are only checked for being there.
    void setHasDevice(bool hasDevice);
    void preload(std::string_view path) { load(path); }
    void unload(std::string_view path);
    Audio::Handle play(std::string_view path, bool loop);
    // Calls the mixer's operation with the effect's channel, if it still has one.
    void withChannel(Audio::Handle handle, void (*operation)(int channel)) const;

private:
    struct Effect {
        bool exists = false;
        // Owned; null when there is nothing to hear.
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        Audio::Handle handle = Audio::kNoEffect;
        const Mix_Chunk* chunk = nullptr;
        double startTime = 0;
        bool loops = false;
    };

    const Effect& load(std::string_view path);
    const Voice* justStarted(const Mix_Chunk* chunk) const;
    int chooseChannel(const Mix_Chunk* chunk) const;
    Audio::Handle nextHandle();

    bool m_hasDevice = false;
    std::map<std::string, Effect, std::less<>> m_effects;
    // By channel.
    std::array<Voice, kVoiceCount> m_voices;
    Audio::Handle m_lastHandle = Audio::kNoEffect;
};

} // namespace engine
