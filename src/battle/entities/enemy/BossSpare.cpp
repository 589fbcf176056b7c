/*
 * Scales the forms' scores and attacks from their records and answers simple questions about the
 * boss, mostly from the current form's record.
 */
#include "battle/entities/enemy/Boss.h"

#include "gamedata/records/enemy/BossData.h"

#include <algorithm>

void Boss::initScoreRate(float rate)
{
    for (Form& each : m_forms)
        each.score.set(static_cast<int>(each.data->score * rate));
}

void Boss::initAttackRate(float rate)
{
    for (Form& each : m_forms) {
        // The fraction is cut off: 15 at a rate of 1.5 gives 22.
        each.attack = static_cast<int>(each.data->attack * rate);
        each.collideAttack = static_cast<int>(each.data->collideAttack * rate);
    }
}

int Boss::getBossHpMax(int form) const
{
    return isForm(form) ? m_forms[form].data->hp : 0;
}

void Boss::setLootCounts(const std::vector<int>& counts)
{
    // Counts are paired with loot by position, so initHurtLoot() must run first; it would also
    // reset them. Surplus entries on either side are ignored.
    for (std::size_t index = 0; index < std::min(counts.size(), m_hurtLoot.size()); ++index)
        m_hurtLoot[index].given = counts[index];
}

float Boss::getWinkAlpha() const
{
    constexpr float kFlashAlpha = 0.4f;
    return m_flash.isFlashing() ? kFlashAlpha : 0;
}

float Boss::getHPposX() const
{
    return form().data->hpBarX;
}

float Boss::getHPposY() const
{
    return form().data->hpBarY;
}

bool Boss::isSlash() const
{
    return form().data->isSlash;
}
