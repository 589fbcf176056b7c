#pragma once

#include "bake/core/Error.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// What the tables may check of one animation.
struct AnimationInfo {
    std::string name; // empty for an id that was skipped, which has no frames
    int id = 0;
    int length = 0;          // in ticks of 1/30 s
    std::vector<int> events; // the ticks at which its event frames begin
    bool hasAttackBox = false;
    bool hasBodyBox = false;
};

struct AnimationFileInfo {
    Origin origin;
    std::vector<std::string> sheets;       // the pictures to give a player, in order: "enemy/small.png"
    std::vector<AnimationInfo> animations; // by id

    // Null when there is no such animation.
    const AnimationInfo* find(std::string_view name) const;
    const AnimationInfo* find(int id) const;
};

// What the resources will hold, under the paths by which the game asks: "gameUI/logo.jpg" (not ".j"),
// "particle/drag.plist", "media/click.ogg", "enemy/scout.am". Art, particles and sounds fill it as they are
// planned; the tables, planned last, check their references against it.
struct Catalogue {
    std::set<std::string> pictures;                      // sheets too
    std::map<std::string, double> particleDurations;     // by list; in seconds, negative for an endless one
    std::map<std::string, std::string> particleTextures; // by list
    std::set<std::string> sounds;
    std::map<std::string, int> soundIds; // by the name of each effect that has one
    std::map<std::string, AnimationFileInfo> animationFiles;

    bool hasPicture(const std::string& path) const { return pictures.contains(path); }
    bool hasParticles(const std::string& path) const { return particleDurations.contains(path); }
    bool hasSound(const std::string& path) const { return sounds.contains(path); }
    const AnimationFileInfo* findAnimationFile(const std::string& path) const;
};

} // namespace bake
