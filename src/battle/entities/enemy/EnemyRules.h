#pragma once

#include "engine/core/Geometry.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"

// The few rules that enemy planes, bosses and their bullets have in common.
namespace enemyRules {

// How many times faster the field moves while the player dashes.
constexpr float kSprintFactor = 6;

// Nothing can be hurt before it has come some way into the view.
inline bool isWithinReach(float y)
{
    constexpr int kEntryDepth = 33;
    return y < Common::viewHeight() - kEntryDepth;
}

// What a table's ramming or blast damage comes to in this battle.
inline int contactDamage(int tableValue)
{
    return static_cast<int>(tableValue * GameData::sharedGameData()->getEnemyAttackRate());
}

// An animation frame says that it has no box by giving the zero rectangle.
inline const engine::Rect* boxOrNull(const engine::Rect* box)
{
    return box && !box->isZero() ? box : nullptr;
}

} // namespace enemyRules
