/*
 * Ties a held item's level and experience to the template that covers that level. Later gains go
 * through addExp, which climbs one level at a time and may change template on the way. init must
 * have succeeded first, since the other methods use m_data unchecked.
 */
#include "gamedata/items/NItem.h"

#include "engine/core/Log.h"
#include "gamedata/items/ItemRules.h"

NItem* NItem::create(int sort, int item, int star, int exp)
{
    const NItemData* data = NItemData::getItemData(sort, item, star);
    return create(sort, item, star, data ? data->minLevel : 0, exp);
}

bool NItem::init(int sort, int item, int star, int level, int exp)
{
    m_data = NItemData::getItemData(sort, item, star, level);
    if (!m_data) {
        engine::logLine("[NItem] can't find item[sortID:%d itemID:%d starID:%d level:%d]", sort, item, star,
                        level);
        return false;
    }
    m_level = level;
    m_exp = exp;
    return true;
}

std::string NItem::getIconFile() const
{
    return m_data->iconFile.empty() ? "gameUI/item/128x128-head1.png"
                                    : "gameUI/item/" + m_data->iconFile + ".jpg";
}

int NItem::getExpToNextLevel() const
{
    return canUpgrade() ? m_data->getUpgradeData(m_level)->expToNextLevel - m_exp : 0;
}

void NItem::addExp(int exp)
{
    // With 30 of 100 gathered, a gain of 150 spends 70 on the next level and carries 80 into the
    // next round, where the need is worked out afresh.
    while (canUpgrade() && exp >= getExpToNextLevel()) {
        exp -= getExpToNextLevel();
        m_exp = 0;
        // The template is looked up before the level rises, because templateOfNextLevel itself
        // adds one.
        m_data = templateOfNextLevel();
        ++m_level;
    }
    if (canUpgrade())
        m_exp += exp;
}

bool NItem::canUpgrade() const
{
    // getExpToNextLevel dereferences the upgrade row on the strength of this check. A level that
    // no template covers ends the climb, even if an upgrade row exists.
    return NItemData::isUpgradableBySortID(getSortId()) && m_data->getUpgradeData(m_level) &&
           templateOfNextLevel();
}

bool NItem::canAdvance() const
{
    const NAdvanceConsume* advance = m_data->getAdvanceData();
    return NItemData::isAdvanceableBySortID(getSortId()) && advance && getStar() < getMaxStar() &&
           m_level >= advance->levelNeeded;
}

bool NItem::canMix() const
{
    return NItemData::getMixRequire(getSortId(), getItemId(), getStar()) != nullptr;
}

NItemData* NItem::templateOfNextLevel() const
{
    return NItemData::getItemData(getSortId(), getItemId(), getStar(), m_level + 1);
}
