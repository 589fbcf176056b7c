/*
 * Loads effects on demand and shares a fixed set of mixer channels among them. play() finds or
 * loads the sound, joins it to a copy that has just started or else chooses a channel, and records
 * the playing in the voice of that channel. A handle is looked up in those voices, so it stops
 * matching once its channel is taken over. Without a device, files are only checked for existence
 * and handles are still given out.
 */
#include "engine/audio/EffectMixer.h"

#include "engine/core/Clock.h"
#include "engine/io/Files.h"

#include <SDL_mixer.h>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Keeps a rapidly repeated sound from taking all the channels.
constexpr int kVoicesPerEffect = 4;
// Copies of a sound that start closer together than this are heard as one, only louder.
constexpr double kMergeSeconds = 0.03;
constexpr int kForever = -1;

} // namespace

void EffectMixer::setHasDevice(bool hasDevice)
{
    // Entries made without a device have no chunk and must be loaded again once there is one. When
    // the device is going away, this has to come before the mixer closes, as it frees chunks.
    while (!m_effects.empty())
        unload(m_effects.begin()->first);
    m_voices = {};
    m_hasDevice = hasDevice;
    if (hasDevice)
        Mix_AllocateChannels(kVoiceCount);
}

void EffectMixer::unload(std::string_view path)
{
    const auto found = m_effects.find(path);
    if (found == m_effects.end())
        return;
    // Freeing a chunk also halts the channels that play it. A voice may keep the old pointer, but
    // it is just compared here, not followed.
    if (found->second.chunk)
        Mix_FreeChunk(found->second.chunk);
    m_effects.erase(found);
}

Audio::Handle EffectMixer::play(std::string_view path, bool loop)
{
    const Effect& effect = load(path);
    if (!effect.exists)
        return Audio::kNoEffect;
    // No device: a fresh handle makes the sound look played.
    if (!effect.chunk)
        return nextHandle();
    // A start at 0.02 s joins the one from 0 s and gets its handle; one at 0.04 s plays anew, as
    // joining does not renew the start time. Loops are left out, so that stopping one does not
    // stop another.
    if (const Voice* twin = loop ? nullptr : justStarted(effect.chunk))
        return twin->handle;

    const int channel = chooseChannel(effect.chunk);
    // If the channel is busy, this cuts off what it was playing.
    Mix_PlayChannel(channel, effect.chunk, loop ? kForever : 0);
    m_voices[channel] = {nextHandle(), effect.chunk, Clock::steadySeconds(), loop};
    return m_voices[channel].handle;
}

void EffectMixer::withChannel(Audio::Handle handle, void (*operation)(int channel)) const
{
    // The voice of a finished sound stays until its channel is used again, so the operation may
    // reach an idle channel.
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (m_voices[channel].chunk && m_voices[channel].handle == handle)
            operation(channel);
    }
}

const EffectMixer::Effect& EffectMixer::load(std::string_view path)
{
    if (const auto found = m_effects.find(path); found != m_effects.end())
        return found->second;

    Effect effect{Files::require(path)};
    if (effect.exists && m_hasDevice) {
        effect.chunk = Mix_LoadWAV(Files::fullPath(path).c_str());
        effect.exists = effect.chunk != nullptr;
        if (!effect.exists)
            Files::noteMissing(path);
    }
    // Failures are stored too, so a missing file is not looked for at each play.
    return m_effects.emplace(path, effect).first->second;
}

const EffectMixer::Voice* EffectMixer::justStarted(const Mix_Chunk* chunk) const
{
    const double since = Clock::steadySeconds() - kMergeSeconds;
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        const Voice& voice = m_voices[channel];
        // The voice outlives its sound, so the mixer has to confirm that the channel is still
        // busy.
        if (voice.chunk == chunk && !voice.loops && voice.startTime > since && Mix_Playing(channel))
            return &voice;
    }
    return nullptr;
}

int EffectMixer::chooseChannel(const Mix_Chunk* chunk) const
{
    constexpr int kNone = -1;
    // A loop is given up last: nothing would start it again.
    const auto older = [this](int a, int b) {
        const auto rank = [this](int channel) {
            // Pairs compare the loop flag first, and false comes before true: a single sound
            // started at 5 s is given up before a loop started at 1 s.
            return std::pair(m_voices[channel].loops, m_voices[channel].startTime);
        };
        return a == kNone || rank(b) < rank(a) ? b : a;
    };
    int idle = kNone;
    int oldest = kNone;
    int oldestTwin = kNone;
    int twins = 0;
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (!Mix_Playing(channel)) {
            idle = channel;
            continue;
        }
        oldest = older(oldest, channel);
        if (m_voices[channel].chunk == chunk) {
            oldestTwin = older(oldestTwin, channel);
            ++twins;
        }
    }
    // At the limit, a copy of the same sound makes way even if other channels are idle.
    if (twins >= kVoicesPerEffect)
        return oldestTwin;
    return idle != kNone ? idle : oldest;
}

// Callers keep handles in an int and take a negative one for none.
Audio::Handle EffectMixer::nextHandle()
{
    // Runs from 1 to the largest int and then back to 1, so it never gives 0, which is kNoEffect.
    m_lastHandle = m_lastHandle % std::numeric_limits<int>::max() + 1;
    return m_lastHandle;
}

} // namespace engine
