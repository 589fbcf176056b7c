#pragma once

#include "anim/AnimationData.h"
#include "anim/FrameData.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

// Would be told of an animation file with the wrong digest; no digests are checked.
class AnimationFileMd5CheckObserver {
public:
    virtual ~AnimationFileMd5CheckObserver() = default;
    virtual void onAnimationFileMd5CheckFail(std::string path) = 0;
};

// One loaded .am file: sheets, frames and animations, each with its index as its id. A process-wide cache
// shares it by path among all players, which hold it while they live.
class AnimationFile : public engine::Object {
public:
    // The cached file, loaded on first use. Null when it cannot be read.
    static AnimationFile* addAnimationFile(const std::string& path);
    static void removeUnusedAnimationFile();
    static void purgeAnimationFileCache();
    static void addAnimationFileMd5CheckObserver(AnimationFileMd5CheckObserver* observer);
    static void removeAnimationFileMd5CheckObserver(AnimationFileMd5CheckObserver* observer);

    static AnimationFile* create(const std::string& path) { return engine::make<AnimationFile>(path); }
    bool init(const std::string& path) { return loadAm(path); }
    // Replaces the contents, so it is not for a file that is being played.
    bool loadAm(const std::string& path);

    const std::string& getPath() const { return m_path; }
    int getVersion() const { return m_version; }
    const std::vector<ImageRectFile>& getImageRectFileSet() const { return m_imageFiles; }
    const std::vector<FrameData>& getFrameSet() const { return m_frames; }
    const std::vector<AnimationData>& getAnimationSet() const { return m_animations; }

    // Null for an id out of range.
    const AnimationData* animationOfID(int id) const;
    const FrameData* frameOfID(int id) const
    {
        return static_cast<size_t>(id) < m_frames.size() ? &m_frames[id] : nullptr;
    }
    // In editor ticks; -1 for an id out of range.
    int getAnimationTime(int id) const;

private:
    std::string m_path;
    int m_version = 0;
    std::vector<ImageRectFile> m_imageFiles;
    std::vector<FrameData> m_frames;
    std::vector<AnimationData> m_animations;
};
