#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

// The client settings: the values of cfg/client_init_data.xd, which mean what their positions say.
// Those that the game reads have names; any other can be had by position, in its own form.
class NClientInit : public engine::Object {
public:
    static constexpr const char* kFile = "cfg/client_init_data.xd";
    static constexpr int kRequiredValues = 65;

    static NClientInit* create() { return engine::pooled<NClientInit>(); }
    // False when the file is damaged or holds too few values.
    bool load();
    void setValue(std::vector<std::string> values);

    // A position that the file does not reach reads as empty or 0.
    const std::string& text(int position) const;
    int integer(int position) const;
    float number(int position) const;
    // Lists of numbers are cut at ',' and lists of texts at ';'.
    std::vector<int> integers(int position) const;
    std::vector<float> numbers(int position) const;
    std::vector<std::string> texts(int position) const;

    // Points around the plane within which a passing bullet is a near miss.
    float nearMissMargin = 0.0f;
    // The values of a small, a medium and a large crystal; heeded only when there are exactly three.
    std::vector<int> crystalValues;
    // The scores of the four classes of enemy; heeded only when there are exactly four.
    std::vector<int> enemyScoreTiers;

private:
    std::vector<std::string> m_values;
};
