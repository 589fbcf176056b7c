#pragma once

#include "gamedata/tables/Table.h"

#include <string_view>
#include <vector>

// One run of an enemy's or a boss's gun: a wait, then a number of volleys of one bullet.
struct GunRun {
    static constexpr unsigned PARAM_INDEX_SHOOT_INTERVAL = 0;
    static constexpr unsigned PARAM_INDEX_BULLET_ID = 1;
    static constexpr unsigned PARAM_INDEX_BULLET_NUM = 2;
    static constexpr unsigned PARAM_INDEX_BULLET_INTERVAL = 3;
    static constexpr unsigned PARAM_INDEX_ATTACK = 4;

    // Fewer than four numbers leave the run without a bullet.
    void parse(std::string_view text);

    float shootInterval = 0; // seconds before the first volley
    int bulletId = -1;
    int bulletNum = 0;        // volleys
    float bulletInterval = 0; // seconds between volleys
    float attackRate = 0;     // share of the owner's attack
};

// An enemy's gun: one run, from a place relative to the enemy, already multiplied by its scale.
struct EnemyAttackPointData : engine::Object, GunRun {
    static EnemyAttackPointData* create(std::string_view position, std::string_view parameters, float scale)
    {
        return engine::make<EnemyAttackPointData>(position, parameters, scale);
    }
    bool init(std::string_view position, std::string_view parameters, float scale);

    int posX = 0;
    int posY = 0;
};

// A boss's gun: runs fired one after another. A slot of the boss that holds no gun is not valid.
struct BossAttackPointData : engine::Object {
    static BossAttackPointData* create(std::string_view text, float scale)
    {
        return engine::make<BossAttackPointData>(text, scale);
    }
    bool init(std::string_view text, float scale);
    // A run drawn by weight, or -1 when there is none. Nothing calls it.
    int getBulletIndex() const;

    bool valid = false;
    int posX = 0;
    int posY = 0;
    std::vector<GunRun> runs;
    std::vector<int> weights;
};

// One attack of a boss: the guns that fire together, and the group of animations played meanwhile.
struct BossAttackActionData : engine::Object {
    static BossAttackActionData* create(std::string_view text)
    {
        return engine::make<BossAttackActionData>(text);
    }
    bool init(std::string_view text);

    bool moveWhileAttacking = false;
    int attackAnim = 0;
    std::vector<int> attackPointIds; // indexes into the form's attackPoints
};
