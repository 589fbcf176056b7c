#pragma once

#include "engine/core/Object.h"
#include "services/sound/SoundIds.h"

#include <map>
#include <string>

class XSoundScheduelNode;

// The game's music and effects, over the engine's audio. It knows which track is playing, so that asking
// for it again does not restart it, and which file each effect id stands for. HeronData owns the one there
// is.
class NSound : public engine::Object {
public:
    // The handle of an effect that was not played.
    static constexpr int kNotPlayed = -1;

    static NSound* create() { return engine::pooled<NSound>(); }
    ~NSound() override;
    void load();
    void loadSoundEffect();

    void preloadBackgroundMusic(const char* file);
    void playBackgroundMusic(const char* file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    int playEffect(kSound id, bool loop = false);
    int playEffect(const char* file, bool loop = false);
    void preloadEffect(kSound id);
    void preloadEffect(const char* file);
    void unloadEffect(const char* file);
    void stopAllEffects();
    // Empty for an id that is not in the table.
    const std::string& getSoundFile(kSound id) const;

    // Not used by the game.
    void loadMusicInBg();
    void stopBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    bool willPlayBackgroundMusic() const;
    void musicVolumeFadeOut(float seconds) { fadeMusic(1.0f, 0.0f, seconds); }
    void musicVolumeFadeIn(float seconds) { fadeMusic(0.0f, 1.0f, seconds); }
    void musicVolumeReset();
    void unloadEffect(kSound id);
    void pauseEffect(int handle);
    void resumeEffect(int handle);
    void stopEffect(int handle);
    void pauseAllEffects();
    void resumeAllEffects();

private:
    bool passesThrottle();
    void fadeMusic(float from, float to, float seconds);

    std::string m_currentMusic;
    long long m_lastEffectTime = 0;
    std::map<kSound, std::string> m_effectFiles;
    std::map<kSound, std::string> m_musicFiles;
    engine::Ref<XSoundScheduelNode> m_volumeNode;
};
