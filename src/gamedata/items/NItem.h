#pragma once

#include "gamedata/items/NItemData.h"

// One item that a player holds: a template, a level counted from 0, and the experience gathered towards
// the next level. The game creates none.
class NItem : public engine::Object {
public:
    // Both are null when there is no such template.
    static NItem* create(int sort, int item, int star, int level, int exp)
    {
        return engine::make<NItem>(sort, item, star, level, exp);
    }
    // At the template's lowest level.
    static NItem* create(int sort, int item, int star, int exp);
    bool init(int sort, int item, int star, int level, int exp);

    const NItemData* getData() const { return m_data; }
    int getSortId() const { return m_data->sort; }
    int getItemId() const { return m_data->itemId; }
    int getStar() const { return m_data->starId; }
    int getMaxStar() const { return m_data->maxStar; }
    const std::string& getName() const { return m_data->name; }
    const std::string& getDescription() const { return m_data->description; }
    const std::string& getSecondDescription() const { return m_data->secondDescription; }
    std::string getIconFile() const;

    int getLevel() const { return m_level; }
    int getDisplayLevel() const { return m_level + 1; }
    int getExp() const { return m_exp; }
    // 0 when the item cannot rise further.
    int getExpToNextLevel() const;
    // Raises the level as far as the experience goes. What is left over at the highest level is lost.
    void addExp(int exp);
    int getWorthExp() const { return m_data->getWorthExp(m_level); }
    int getWorthMoney() const { return m_data->getWorthMoney(m_level); }

    bool canUpgrade() const;
    bool canAdvance() const;
    bool canMix() const;

private:
    NItemData* templateOfNextLevel() const;

    engine::Ref<NItemData> m_data;
    int m_level = 0;
    int m_exp = 0;
};
