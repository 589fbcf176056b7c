#pragma once

#include "gamedata/records/AnimationSource.h"
#include "gamedata/records/enemy/AttackPointData.h"

#include <array>

class BinaryReadUtil;

// One kind of enemy: its looks, numbers and the guns of its two forms. The row index is the enemy id.
// A negative id or damage means none.
struct EnemyData : Record<EnemyData>, AnimationSource {
    static constexpr int kFormCount = 2;
    static constexpr short kShootForever = -1;

    enum class Special : signed char {
        None = -1,
        LaserLink = 1,
        Homing = 2,
        NeverMade = 3,
        CancelsWaiting = 4, // its death removes the enemies still waiting to appear
        SelfDestruct = 5,
        Effect = 6,
    };

    void load(BinaryReadUtil* reader, int version);
    // A form other than 0 and 1 has no guns and no bar.
    const Table<EnemyAttackPointData>& attackPointsOf(int form) const;
    bool showsHpBar(int form) const { return unsigned(form) < kFormCount && hpBarForm[form]; }

    int enemyId = 0;
    bool hasSound = false;
    int soundFrame = 0;
    std::string soundFile; // under "media/"
    int lootId = -1;
    int hp = 0;
    int score = 0;
    float scale = 1;
    bool faceDirection = false;
    std::array<bool, kFormCount> hpBarForm{};
    float hpBarOffsetY = -100;
    int attack = 0;
    int collideAttack = -1;
    int blastAttack = 0;
    bool collideDead = false;
    bool shootWhileMoving = false;
    bool shootWhileWaiting = false;
    float shootInterval = 0; // seconds
    float effectX = 0;
    float effectY = 0;
    short shootLoop = kShootForever;
    std::array<Table<EnemyAttackPointData>, kFormCount> attackPoints;
    signed char destroyBlastType = -1;
    Special specialType = Special::None; // any negative value reads as None
    std::string specialText;
    int attackType = 0;
    std::vector<int> sonEnemyIds;

    // What specialText says. Frames are those of the running frame rate, -1 for none.
    int linkKey = 0;
    std::vector<int> partnerKeys;
    int homingXFrames = -1;
    int homingYFrames = -1;
    int selfDestructFrames = -1;
    int blastAttackPlane = -1;
    AnimationSource effect;

private:
    void parseSound(std::string_view text);
    void parseHpBar(std::string_view text);
    void parseSpecial();
};
