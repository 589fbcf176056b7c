/*
 * Turns sound ids and file paths into calls on the engine's audio. load() has to run first: it
 * reads the table that maps effect ids to files and creates the node that drives music fades.
 * Until then ids resolve to an empty path and nothing is played for them, while calls that take a
 * path work without the table. A fade changes the node's scale, which the node's update passes on
 * as the volume.
 */
#include "services/sound/NSound.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Common.h"
#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"
#include "services/sound/XSoundScheduelNode.h"
#include "services/util/XTool.h"

using namespace engine;

namespace {

std::map<kSound, std::string> readSoundTable(const char* path)
{
    std::map<kSound, std::string> files;
    readTableFile(path, [&](BinaryReadUtil* reader, int) {
        const auto id = static_cast<kSound>(reader->readShort());
        const std::string name = reader->readUtf();
        // Rows without a name are left out, so their ids look up as empty, like unknown ones. A
        // name such as "blast0" becomes "media/blast0.ogg", and the first row wins if an id
        // repeats.
        if (!name.empty())
            files.emplace(id, "media/" + name + ".ogg");
    });
    return files;
}

} // namespace

NSound::~NSound()
{
    // The node was entered by hand in its init(), with no scene to take it out, so it has to be
    // stopped here.
    if (m_volumeNode)
        m_volumeNode->stop();
}

void NSound::load()
{
    loadSoundEffect();
    if (!m_volumeNode)
        m_volumeNode = XSoundScheduelNode::create();
}

void NSound::loadSoundEffect()
{
    m_effectFiles = readSoundTable("cfg/sound_effect.xd");
}

void NSound::preloadBackgroundMusic(const char* file)
{
    if (m_currentMusic != file)
        Audio::preloadMusic(file);
}

void NSound::playBackgroundMusic(const char* file, bool loop)
{
    if (m_currentMusic == file)
        return;
    m_currentMusic = file;
    Audio::playMusic(file, loop);
}

void NSound::pauseBackgroundMusic()
{
    Audio::pauseMusic();
}

void NSound::resumeBackgroundMusic()
{
    Audio::resumeMusic();
}

int NSound::playEffect(kSound id, bool loop)
{
    const std::string& file = getSoundFile(id);
    return file.empty() ? kNotPlayed : playEffect(file.c_str(), loop);
}

int NSound::playEffect(const char* file, bool loop)
{
    if (!file || !passesThrottle())
        return kNotPlayed;
    const Audio::Handle handle = Audio::playEffect(file, loop);
    if (handle != Audio::kNoEffect)
        Audio::resumeEffect(handle);
    return static_cast<int>(handle);
}

bool NSound::passesThrottle()
{
    if (!Common::is9100())
        return true;
    const long long now = XTool::getSysTimeMs();
    if (now < m_lastEffectTime)
        return false;
    m_lastEffectTime = now;
    return true;
}

void NSound::preloadEffect(kSound id)
{
    if (const std::string& file = getSoundFile(id); !file.empty())
        Audio::preloadEffect(file);
}

void NSound::preloadEffect(const char* file)
{
    Audio::preloadEffect(file);
}

void NSound::unloadEffect(const char* file)
{
    Audio::unloadEffect(file);
}

void NSound::stopAllEffects()
{
    Audio::stopAllEffects();
}

const std::string& NSound::getSoundFile(kSound id) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNoFile;
    const auto found = m_effectFiles.find(id);
    return found == m_effectFiles.end() ? kNoFile : found->second;
}

void NSound::loadMusicInBg()
{
    m_musicFiles = readSoundTable("cfg/sound_music.xd");
}

void NSound::stopBackgroundMusic()
{
    // Forgetting the track lets playBackgroundMusic() start the same file again; otherwise it
    // would return early.
    m_currentMusic.clear();
    Audio::stopMusic();
}

void NSound::rewindBackgroundMusic()
{
    Audio::rewindMusic();
}

bool NSound::isBackgroundMusicPlaying() const
{
    return Audio::isMusicPlaying();
}

bool NSound::willPlayBackgroundMusic() const
{
    return Audio::canPlayMusic();
}

void NSound::fadeMusic(float from, float to, float seconds)
{
    if (!m_volumeNode)
        return;
    // An earlier fade still running would go on changing the same scale.
    m_volumeNode->stopAllActions();
    m_volumeNode->setScale(from);
    m_volumeNode->runAction(act::scaleTo(seconds, to));
}

void NSound::musicVolumeReset()
{
    if (m_volumeNode) {
        m_volumeNode->stopAllActions();
        m_volumeNode->setScale(1);
    }
    // Set directly as well, so that the volume returns to full without waiting for the node's next
    // update, or when there is no node.
    Audio::setMusicVolume(1);
}

void NSound::unloadEffect(kSound id)
{
    if (const std::string& file = getSoundFile(id); !file.empty())
        Audio::unloadEffect(file);
}

void NSound::pauseEffect(int handle)
{
    // kNotPlayed is negative, so the handle of an effect that was skipped can be passed in and is
    // ignored.
    if (handle >= 0)
        Audio::pauseEffect(handle);
}

void NSound::resumeEffect(int handle)
{
    if (handle >= 0)
        Audio::resumeEffect(handle);
}

void NSound::stopEffect(int handle)
{
    if (handle >= 0)
        Audio::stopEffect(handle);
}

void NSound::pauseAllEffects()
{
    Audio::pauseAllEffects();
}

void NSound::resumeAllEffects()
{
    Audio::resumeAllEffects();
}
