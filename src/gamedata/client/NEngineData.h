#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// One of the player's planes: a row of data/plane_data.xd.
class NEngineData {
public:
    virtual ~NEngineData() = default;
    void load(BinaryReadUtil* reader, int version);

    // Bare names, as the table has them.
    virtual const std::string& getAmFileName() const { return animName; }
    virtual std::vector<std::string> getImageFileNames() const;
    float getAttackValue(int /*level*/) const { return attackValue; }
    // Where a particle sprite sits on the plane; the origin for one that the row gives no place.
    engine::Point getPartPos(int index) const;
    bool hasDestroyBlast() const { return destroyBlastType >= 0; }

    int mainWeaponId = -1;
    float attackValue = -1.0f;
    // The weapon of energy mode.
    int secondWeaponId = -1;
    std::string animName;
    std::string imageNames;
    // Whole resource paths.
    std::string bulletAnimFile;
    std::vector<std::string> bulletImageFiles;
    engine::Point gunFlashPosition{-1, -1};
    signed char destroyBlastType = -1;
    int wingmanId = -1;
    float speed = 15.0f;
    float energySpeed = 15.0f;
    std::vector<int> particleIds;
    // x and y in turn.
    std::vector<float> particlePositions;

private:
    void logParticles() const;
};
