#pragma once

#include "bake/tables/TableBaker.h"

#include <array>

namespace bake {

// One enemy's flight, traced from where it starts: the text of its track groups, and how it ends. Its curves
// join the track table. Positions are design points from the middle of the top edge, y downward.
class FlightPath {
public:
    // `drift` is in points a second, downward.
    FlightPath(TableBaker& baker, std::span<const Value> entries, Offset start, bool isFlipped, double drift);

    std::string text() const { return joined(m_groups, "#"); }
    Offset end() const { return m_position; }
    // It parks or circles for ever, where another would vanish.
    bool stays() const { return m_stays; }
    bool usesSecondForm() const { return m_usesSecondForm; }

    // The legs of a `path` field: a list of them, or a path's name.
    static std::span<const Value> entriesOf(TableBaker& baker, const Row& row);
    // True when no view shows the point, nor anything within the margin of it.
    static bool isOutOfView(Offset point, double margin);

private:
    // A cubic Bezier curve from the origin.
    using Curve = std::array<Offset, 3>;

    void addGroup(const Row& entry, bool isLast);
    std::string addLeg(const Value& leg, bool isLast);
    Curve curveOf(const Row& leg) const;
    Offset wayOut(Offset direction) const;

    TableBaker& m_baker;
    Offset m_position;
    bool m_isFlipped;
    double m_drift;
    int m_form = 0;
    bool m_stays = false;
    bool m_usesSecondForm = false;
    std::vector<std::string> m_groups;
};

} // namespace bake
