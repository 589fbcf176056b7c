#pragma once

#include <vector>

namespace bake {

class Value;

// One property over time, in ticks. It is written as a number, as a list of values spread evenly from tick 0
// to `lastTick`, or as a table of values by tick, where [value, "ease"] says how that value is approached.
class Track {
public:
    enum class Ease { Linear, In, Out, InOut, Back, Step };

    explicit Track(double constant) : m_keys{{0, constant, Ease::Linear}} {}
    Track(const Value& value, double lastTick, Ease ease);

    double at(double tick) const;

private:
    struct Key {
        double tick;
        double value;
        Ease ease;
    };

    std::vector<Key> m_keys;
};

Track::Ease readEase(const Value& value);
// The tick that a field of a table of keys is named for.
int readTick(const Value& field);

} // namespace bake
