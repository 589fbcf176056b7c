/*
 * Loads .am files and shares them by path. addAnimationFile answers from the cache or has loadAm
 * read the sheets, frames and animations in the order they are stored. The cache holds a reference
 * to each file, so a file stays until it is removed or purged and its last player lets go.
 */
#include "anim/AnimationFile.h"

#include "services/io/BinaryReadUtil.h"

#include <set>
#include <unordered_map>

using namespace engine;

namespace {

constexpr int kSupportedVersion = 100;

std::unordered_map<std::string, Ref<AnimationFile>>& cachedFiles()
{
    // Never deleted, so no destructor releases the files while the process is ending.
    static auto* files = new std::unordered_map<std::string, Ref<AnimationFile>>;
    return *files;
}

std::set<AnimationFileMd5CheckObserver*>& digestObservers()
{
    static auto* observers = new std::set<AnimationFileMd5CheckObserver*>;
    return *observers;
}

template <class Record, class... Context>
void loadList(std::vector<Record>& records, BinaryReadUtil& reader, const Context&... context)
{
    const int count = reader.readShort();
    for (int id = 0; id < count; ++id) {
        Record& record = records.emplace_back();
        // Ids are not stored in the file: the third record gets id 2.
        record.id = id;
        record.load(reader, context...);
    }
}

} // namespace

AnimationFile* AnimationFile::addAnimationFile(const std::string& path)
{
    if (const auto entry = cachedFiles().find(path); entry != cachedFiles().end())
        return entry->second;
    AnimationFile* file = create(path);
    // A failed load is not cached, so the next request tries the file again.
    if (file)
        cachedFiles().emplace(path, file);
    return file;
}

void AnimationFile::removeUnusedAnimationFile()
{
    // A count of 1 means that the cache is the last holder.
    std::erase_if(cachedFiles(), [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void AnimationFile::purgeAnimationFileCache()
{
    // Files still held by players live on, but a later request for the same path loads a second
    // copy.
    cachedFiles().clear();
}

void AnimationFile::addAnimationFileMd5CheckObserver(AnimationFileMd5CheckObserver* observer)
{
    digestObservers().insert(observer);
}

void AnimationFile::removeAnimationFileMd5CheckObserver(AnimationFileMd5CheckObserver* observer)
{
    digestObservers().erase(observer);
}

bool AnimationFile::loadAm(const std::string& path)
{
    m_path = path;
    m_imageFiles.clear();
    m_frames.clear();
    m_animations.clear();
    BinaryReadUtil* reader = BinaryReadUtil::create(path);
    if (!reader)
        return false;

    m_version = reader->readInt();
    // Two more header words, of use only to the editor.
    reader->readInt();
    reader->readInt();
    // Another version leaves the three lists empty, yet the load still succeeds.
    if (m_version == kSupportedVersion) {
        loadList(m_imageFiles, *reader);
        // Frames are given the sheets as they load, so the sheets must come first.
        loadList(m_frames, *reader, m_imageFiles);
        loadList(m_animations, *reader);
    }
    if (reader->hasOverrun())
        Files::noteMissing(path);
    reader->close();
    return true;
}

const AnimationData* AnimationFile::animationOfID(int id) const
{
    // A negative id becomes a huge unsigned number, so one comparison rejects both ends of the
    // range.
    return static_cast<size_t>(id) < m_animations.size() ? &m_animations[id] : nullptr;
}

int AnimationFile::getAnimationTime(int id) const
{
    const AnimationData* animation = animationOfID(id);
    return animation ? animation->totalTime : -1;
}
