#pragma once

#include "engine/core/Object.h"

#include <array>
#include <vector>

class BinaryReadUtil;

// The mars extension of an item: how likely it is to take effect, and what it then adds. The game loads none.
class NMarsData : public engine::Object {
public:
    static NMarsData* create() { return engine::pooled<NMarsData>(); }
    void load(BinaryReadUtil* reader, int version);

    int id = 0;
    float baseRate = 0.0f;
    float ratePerLevel = 0.0f;
    // The first, second and third numbers of the row's triples.
    std::array<std::vector<int>, 3> columns;
};
