/*
 * Keeps the hit points, maximum and score of each form and applies damage to them. The maxima are
 * set first; during the entrance cycleHpFill() raises the first form's points, and
 * completeHpFill() then gives all forms their starting share. After that hurt() takes damage from
 * the current form, passes any excess to the next one and queues loot for the share lost. A form
 * number out of range reads as 0 and is ignored when written.
 */
#include "battle/entities/enemy/Boss.h"

#include "battle/entities/enemy/EnemyRules.h"
#include "gamedata/records/enemy/BossData.h"
#include "services/Frames.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>

namespace {

constexpr double kFillSeconds = 0.5;

} // namespace

int Boss::getHp(int form) const
{
    return isForm(form) ? m_forms[form].hp.get() : 0;
}

void Boss::setHp(int form, int hp)
{
    if (isForm(form))
        m_forms[form].hp.set(hp);
}

int Boss::getHpMax(int form) const
{
    return isForm(form) ? m_forms[form].hpMax.get() : 0;
}

void Boss::setHpMax(int form, int hp)
{
    if (isForm(form))
        m_forms[form].hpMax.set(hp);
}

int Boss::getScore(int form) const
{
    return isForm(form) ? m_forms[form].score.get() : 0;
}

void Boss::setScore(int form, int score)
{
    if (isForm(form))
        m_forms[form].score.set(score);
}

float Boss::getHpRate() const
{
    // The floor of 1 avoids a division by zero while no maximum is set.
    return static_cast<float>(getHp(m_formIndex)) / std::max(1, getHpMax(m_formIndex));
}

int Boss::getBombHurt() const
{
    return static_cast<int>(getHpMax(m_formIndex) * form().data->bombHurtRate);
}

void Boss::initHpRate(float)
{
    for (int index = 0; index < getFormNum(); ++index)
        resetHpMax(index, m_forms[index].data->hp);
}

void Boss::initHpMax(int hp)
{
    for (int index = 0; index < getFormNum(); ++index)
        resetHpMax(index, hp);
}

// The first form's hit points are left to the fill.
void Boss::resetHpMax(int form, int hp)
{
    setHpMax(form, hp);
    if (form > 0)
        setHp(form, hp);
}

void Boss::setHpInitRate(float rate)
{
    keyed::set<float>(hpInitRateKey, rate);
}

float Boss::getHpInitRate() const
{
    return keyed::get<float>(hpInitRateKey);
}

void Boss::cycleHpFill()
{
    if (m_hpFilled)
        return;
    const int fillFrames = frames::fromSeconds(kFillSeconds);
    const float share = static_cast<float>(m_fillCounter) / fillFrames;
    // Halfway through, a maximum of 1000 with a starting rate of 0.8 shows 1000 * 0.8 * 0.5 = 400.
    setHp(0, static_cast<int>(getHpMax(0) * getHpInitRate() * share));
    if (++m_fillCounter > fillFrames)
        completeHpFill();
}

void Boss::completeHpFill()
{
    // Both the fill and the arrival call this, and only the first call may set the points.
    if (std::exchange(m_hpFilled, true))
        return;
    for (int index = 0; index < getFormNum(); ++index)
        setHp(index, static_cast<int>(getHpMax(index) * getHpInitRate()));
}

bool Boss::hurt(int damage)
{
    if (!m_damageable || !(bSprint || enemyRules::isWithinReach(getPosY())))
        return false;
    if (getHp(m_formIndex) <= 0) {
        setHp(m_formIndex, 0);
        return false;
    }
    // Summed over all forms before the first accepted hit is subtracted.
    if (m_hpAtFirstHit == 0) {
        for (const Form& each : m_forms)
            m_hpAtFirstHit += each.hp.get();
    }

    int hp = getHp(m_formIndex) - damage;
    // With 30 points left, a hit of 50 empties this form and takes the other 20 from the next. The
    // form index does not change here.
    if (const int next = m_formIndex + 1; hp < 0 && isForm(next)) {
        // An emptied form would refuse every hit, and so never be destroyed.
        setHp(next, std::max(1, getHp(next) + hp));
        hp = 0;
    } else if (damage > 0) {
        m_flash.start(*m_body);
    }
    setHp(m_formIndex, hp);
    // Comes after setHp(), because the loot is worked out from the stored points.
    shedHurtLoot();
    return true;
}

void Boss::initHurtLoot(const std::string& text)
{
    m_hurtLoot.clear();
    for (const std::string& entry : XTool::split(text, ";")) {
        const std::vector<std::string> numbers = XTool::split(entry, ",");
        if (numbers.size() != 2)
            continue;
        // A fraction of 0 or less is dropped, since shedHurtLoot() divides by it.
        if (const float fraction = StringUtil::toFloat(numbers[0]); fraction > 0)
            m_hurtLoot.push_back({.fraction = fraction, .lootId = StringUtil::toInt(numbers[1])});
    }
}

void Boss::shedHurtLoot()
{
    for (HurtLoot& loot : m_hurtLoot) {
        const int hpMax = std::max(1, getHpMax(m_formIndex));
        const float lostShare = static_cast<float>(hpMax - getHp(m_formIndex)) / hpMax;
        // With 400 of 1000 points left and a fraction of 0.25, 0.6 / 0.25 gives 2 pieces due. A
        // heavy hit can owe several at once, and the given count keeps a piece from being queued
        // twice.
        for (const int due = static_cast<int>(lostShare / loot.fraction); loot.given < due; ++loot.given)
            m_pendingLoot.push_back(loot.lootId);
    }
}
