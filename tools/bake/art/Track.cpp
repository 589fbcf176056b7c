/*
 * Turns a content value into keys in ascending tick order and interpolates between them. The
 * constructor throws rather than leave no keys, which at() relies on. A key's ease shapes the
 * stretch that leads up to it.
 */
#include "bake/art/Track.h"

#include "bake/core/Value.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

// Maps progress from 0 to 1 onto the share of the way to the next value. Back runs past the target
// before settling: at 0.5 it gives 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875. Step stays at 0, so the
// old value holds until the key's own tick.
double eased(Track::Ease ease, double t)
{
    constexpr double kOvershoot = 1.7;
    switch (ease) {
    case Track::Ease::In: return t * t;
    case Track::Ease::Out: return t * (2 - t);
    case Track::Ease::InOut: return (1 - std::cos(t * std::numbers::pi)) / 2;
    case Track::Ease::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Track::Ease::Step: return 0;
    default: return t;
    }
}

} // namespace

Track::Track(const Value& value, double lastTick, Ease ease)
{
    if (value.isList()) {
        const std::vector<Value>& values = value.asList();
        // Three values over 10 ticks stand at 0, 5 and 10. The maximum avoids a division by zero
        // for a single value.
        const double step = lastTick / std::max(1.0, static_cast<double>(values.size()) - 1);
        for (const Value& item : values)
            m_keys.push_back({step * static_cast<double>(m_keys.size()), item.asNumber(), ease});
    } else if (value.isTable()) {
        for (const Value& field : value.asTable()) {
            const int tick = readTick(field);
            if (tick > lastTick + 1)
                field.fail("the key at tick " + field.key() + " lies beyond the end");
            const bool hasEase = field.isList() && field.asList().size() == 2;
            // What plays once never shows the tick of its length, so a key there is brought forward.
            m_keys.push_back({std::min<double>(tick, lastTick),
                              (hasEase ? field.asList()[0] : field).asNumber(),
                              hasEase ? readEase(field.asList()[1]) : ease});
        }
        std::ranges::stable_sort(m_keys, {}, &Key::tick);
    } else {
        m_keys.push_back({0, value.asNumber(), ease});
    }
    if (m_keys.empty())
        value.fail("'" + value.key() + "' has no values");
    if (m_keys.size() > 1 && lastTick <= 0)
        value.fail("'" + value.key() + "' changes, so the animation needs a length");
}

double Track::at(double tick) const
{
    // Finds the first key strictly after the tick, so the divisor below is above zero even where
    // keys share a tick; of those, the last written counts. Outside the keys the nearest value
    // holds.
    const auto next = std::ranges::upper_bound(m_keys, tick, {}, &Key::tick);
    if (next == m_keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == m_keys.end())
        return last.value;
    return std::lerp(last.value, next->value,
                     eased(next->ease, (tick - last.tick) / (next->tick - last.tick)));
}

Track::Ease readEase(const Value& value)
{
    // The index is cast, so the texts must keep the order of the enumerators: "smooth" is 3, which
    // is InOut.
    return static_cast<Track::Ease>(value.asChoice({"linear", "in", "out", "smooth", "back", "step"}));
}

int readTick(const Value& field)
{
    constexpr size_t kMostDigits = 5;
    const std::string& key = field.key();
    if (key.empty() || key.size() > kMostDigits || key.find_first_not_of("0123456789") != key.npos)
        field.fail("'" + key + "' is not a tick");
    return std::stoi(key);
}

} // namespace bake
