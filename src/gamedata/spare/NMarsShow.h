#pragma once

#include "engine/core/Object.h"

#include <array>
#include <string>
#include <vector>

class BinaryReadUtil;
class NItem;

// How an item with a mars extension is put on show. The game loads none.
class NMarsShow : public engine::Object {
public:
    static NMarsShow* create() { return engine::pooled<NMarsShow>(); }
    void load(BinaryReadUtil* reader, int version);
    // A new item of the kind shown; null when it has no template.
    NItem* getShowBagItem() const;

    int id = 0;
    int sortId = 0;
    int itemId = 0;
    int starId = 0;
    int level = 0;
    signed char keptByte = 0;
    std::array<std::string, 3> texts;
    // Both stay empty unless the row gives an animation and at least one picture.
    std::string animName;
    std::vector<std::string> imageNames;
    int keptShort = 0;
    std::string keptText;
};
