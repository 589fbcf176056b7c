#pragma once

#include <array>
#include <vector>

// The numeric constants of cfg/util_data.xd, which mean what their indexes say. The game ships no such
// table and never loads one.
class NConstant {
public:
    void load();
    // An entry that the list does not reach keeps its value.
    void setValue(const std::vector<int>& values);

    // 0 or false for an index that is not a constant's.
    int integer(int index) const;
    bool flag(int index) const { return integer(index) != 0; }
    // The one constant that is given in percent.
    float rate() const { return integer(kRate) / 100.0f; }

    int getGiveFriendNumPerDay() const { return integer(kGiveFriendNumPerDay); }
    int getGetEnergyNumPerDay() const { return integer(kGetEnergyNumPerDay); }
    int getDeputySeatNum() const { return integer(kDeputySeatNum); }
    int getAddEnergyBySeconds() const { return integer(kAddEnergyBySeconds); }

private:
    enum Index {
        kGiveFriendNumPerDay,
        kGetEnergyNumPerDay,
        kDeputySeatNum,
        kAddEnergyBySeconds,
        kRate = 24,
        kLast = 37,
    };
    static constexpr int kLastDefault = 3000;

    std::array<int, kLast + 1> m_values = [] {
        std::array<int, kLast + 1> defaults{};
        defaults[kLast] = kLastDefault;
        return defaults;
    }();
};
