/*
 * Reads the columns that armour and weapons share, then those of each. Values that grow with level
 * are stored as a base and a step, which the getters evaluate from minLevel upwards. One
 * getDescription serves both, as it asks the virtual main attribute getters.
 */
#include "gamedata/items/NEquipmentData.h"

#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

void LevelValue::load(BinaryReadUtil* reader)
{
    // A base of 100 and a step of 2.5 make 110 four levels on.
    base = reader->readFloat();
    perLevel = reader->readFloat();
}

void NEquipmentData::load(BinaryReadUtil* reader, int version)
{
    NItemData::load(reader, version);
    for (int& value : keptInts)
        value = reader->readInt();
    for (std::string& text : keptTexts)
        text = reader->readUtf();
    scoreBonus.load(reader);
    goldBonus.load(reader);
    setMarsID(reader->readShort());
}

std::string NEquipmentData::getDescription() const
{
    // At minLevel no levels are gained, so the text shows the base value, cut to a whole number.
    return NItemData::getDescription() +
           StringUtil::format("%s：%d。", getMainAttributeName().c_str(), getMainAttributeValue(minLevel));
}

void NArmorData::load(BinaryReadUtil* reader, int version)
{
    NEquipmentData::load(reader, version);
    health.load(reader);
    for (float& number : keptNumbers)
        number = reader->readFloat();
    keptIntList = StringUtil::toInts(XTool::split(reader->readUtf(), ";"));
    keptTextList = XTool::split(reader->readUtf(), ";");
    animName = reader->readUtf();
    imageNames = XTool::split(reader->readUtf(), ",");
    keptText = reader->readUtf();
}

void NWeaponData::load(BinaryReadUtil* reader, int version)
{
    NEquipmentData::load(reader, version);
    // The two kept numbers enclose the attack pair in the row; leaving out either read would shift
    // what follows.
    keptBeforeAttack = reader->readInt();
    attack.load(reader);
    keptAfterAttack = reader->readInt();
    keptText = reader->readUtf();
}
