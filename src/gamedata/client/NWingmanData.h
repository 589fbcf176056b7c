#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// One grade of one plane's wingmen: a row of data/wingman_data.xd. They fly in mirrored pairs, and every
// list here has exactly one entry for each wingman, 2 * pairCount in all.
class NWingmanData {
public:
    virtual ~NWingmanData() = default;
    void load(BinaryReadUtil* reader, int version);

    int wingmanCount() const { return 2 * pairCount; }
    // Whole resource paths, like animFiles.
    const std::vector<std::string>& getImageFileNames(int wingman) const { return imageFiles[wingman]; }
    float getAttackValue() const { return attackValue; }

    int wingmanId = 0;
    int pairCount = 0;
    int grade = 0;
    std::vector<int> firstWeaponIds;
    float attackValue = 0.0f;
    // The weapons of energy mode.
    std::vector<int> secondWeaponIds;
    std::vector<std::string> animFiles;
    std::vector<std::vector<std::string>> imageFiles;
    // From the plane, in design points.
    std::vector<engine::Point> offsets;
    std::vector<float> followSpeeds;
    float keptNumber = 0.0f;
};
