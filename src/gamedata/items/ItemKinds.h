#pragma once

#include "gamedata/items/NItemData.h"

#include <array>

// The templates of the simple sorts of item. The game loads them and does not use them; a "kept" field is
// one that the tables carry and nothing gives a meaning to.

// The sorts that sell at a fixed price, whatever their level.
class NPricedData : public NItemData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    std::string getDescription() const override;
    int getWorthMoney(int /*level*/) const override { return price; }

    int price = 0;
};

class NPropData : public NPricedData {
public:
    void load(BinaryReadUtil* reader, int version) override;

    int keptInt = 0;
    std::array<int, 2> keptPair{};
};

class NGiftData : public NPricedData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    std::string getDescription() const override;

    int coinsGained = 0;
    int premiumCoinsGained = 0;
    std::string itemsGained;
};

class NExtraData : public NPricedData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    int getWorthExp(int /*level*/) const override { return expWhenConsumed; }

    int expWhenConsumed = 0;
};

class NDrugData : public NPricedData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    std::string getDescription() const override;

    int type = 0;
    int parameter = 0;
};

class NReadyData : public NItemData {
public:
    void load(BinaryReadUtil* reader, int version) override;

    std::array<int, 2> keptPair{};
    std::string keptText;
};

class NBoxData : public NItemData {
public:
    void load(BinaryReadUtil* reader, int version) override;
};

class NWheelEffectData : public NPricedData {};
class NKeyData : public NPricedData {};
class NExpandData : public NItemData {};
class NMoneyData : public NItemData {};
class NMaterialData : public NItemData {};
class NPilotChip : public NItemData {};
