/*
 * Looks up animations by name or id and animation files by path, giving null for a miss.
 */
#include "bake/core/Catalogue.h"

#include <algorithm>

namespace bake {

const AnimationInfo* AnimationFileInfo::find(std::string_view name) const
{
    const auto found = std::ranges::find(animations, name, &AnimationInfo::name);
    // Skipped ids have empty names, so an empty name must not match one of them.
    return found == animations.end() || name.empty() ? nullptr : &*found;
}

const AnimationInfo* AnimationFileInfo::find(int id) const
{
    // The range is tested before indexing; a skipped id has a slot but no length.
    const bool exists = id >= 0 && id < std::ssize(animations) && animations[id].length > 0;
    return exists ? &animations[id] : nullptr;
}

const AnimationFileInfo* Catalogue::findAnimationFile(const std::string& path) const
{
    const auto found = animationFiles.find(path);
    return found == animationFiles.end() ? nullptr : &found->second;
}

} // namespace bake
