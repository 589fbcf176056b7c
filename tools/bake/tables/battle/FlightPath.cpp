/*
 * Turns the legs an enemy flies into the text of its track groups, and works out where the flight
 * ends. The constructor takes the entries in order: addGroup writes one group, and addLeg makes
 * each leg a curve, shares it in the track table and moves m_position on. Leaving legs are
 * measured from m_position and repeats are multiplied out from it, so neither entries nor legs can
 * be handled out of order.
 */
#include "bake/tables/battle/FlightPath.h"

#include "bake/tables/battle/Schemas.h"

namespace bake {

namespace {

// Finite repeats stop at 998, so this count cannot be mistaken for one of them.
constexpr int kForever = 999;
// The track table is written for a field 640 wide.
constexpr double kFieldUnitsPerPoint = 640.0 / 480;
// Leaving legs clear the view by this much, in lengths that many enemies can share.
constexpr double kLeavingMargin = 120;
constexpr double kLeavingStride = 100;

Offset scaled(Offset offset, double factor)
{
    return {offset.x * factor, offset.y * factor};
}

// Control points at one and two thirds reduce the cubic to end * t, so a straight leg is flown at
// an even pace.
std::array<Offset, 3> straight(Offset end)
{
    return {scaled(end, 1.0 / 3), scaled(end, 2.0 / 3), end};
}

// Adds up 24 chords, which comes out slightly short on a bend and exact on a straight leg: an end
// of {30, 40} gives 50.
double lengthOf(const std::array<Offset, 3>& curve)
{
    constexpr int kSamples = 24;
    double length = 0;
    Offset previous;
    for (int i = 1; i <= kSamples; ++i) {
        const double t = double(i) / kSamples;
        // The start's weight is left out because the curve starts at the origin and would add
        // nothing.
        const double weights[] = {3 * t * (1 - t) * (1 - t), 3 * t * t * (1 - t), t * t * t};
        Offset point;
        for (size_t k = 0; k < curve.size(); ++k)
            point = {point.x + weights[k] * curve[k].x, point.y + weights[k] * curve[k].y};
        length += std::hypot(point.x - previous.x, point.y - previous.y);
        previous = point;
    }
    return length;
}

Offset directionOf(const Value& leave)
{
    // The order matches the words below, and y grows downward, so "down" is {0, 1}.
    constexpr Offset kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    if (leave.isText())
        return kDirections[leave.asChoice({"down", "up", "left", "right"})];
    const Offset direction = Offset::of(leave);
    if (direction == Offset{})
        leave.fail("'leave' needs a direction");
    // Unit length lets wayOut count in points: {3, 4} becomes {0.6, 0.8}.
    return scaled(direction, 1 / std::hypot(direction.x, direction.y));
}

} // namespace

FlightPath::FlightPath(TableBaker& baker, std::span<const Value> entries, Offset start, bool isFlipped,
                       double drift)
    : m_baker(baker), m_position(start), m_isFlipped(isFlipped), m_drift(drift)
{
    // The last entry is told by its address, so an equal entry earlier in the list is not taken
    // for it.
    for (const Value& entry : entries)
        addGroup(Row(entry), &entry == &entries.back());
}

std::span<const Value> FlightPath::entriesOf(TableBaker& baker, const Row& row)
{
    const Value& path = row["path"];
    const auto entries = path.isText() ? baker.rows("path")[path].row.items("legs") : row.items("path");
    if (entries.empty())
        path.fail("a path needs at least one leg");
    return entries;
}

bool FlightPath::isOutOfView(Offset point, double margin)
{
    return std::abs(point.x) >= kHalfViewWidth + margin || point.y <= -margin ||
           point.y >= kTallestView + margin;
}

void FlightPath::addGroup(const Row& entry, bool isLast)
{
    // Authors count forms from 1 and the table from 0. An entry without 'form' keeps the form of
    // the entry before it.
    m_form = entry.integer("form", m_form + 1, {1, 2}) - 1;
    entry.require(m_form == 0 || !m_groups.empty(), "an enemy starts in its first form");
    m_usesSecondForm |= m_form > 0;

    const Value* repeat = entry.find("repeat");
    const bool isEndless = repeat && repeat->isText() && repeat->asChoice({"forever"}) == 0;
    const int times = isEndless ? kForever : entry.integer("repeat", 1, {1, kForever - 1});
    entry.require(isLast || !isEndless, "nothing can follow what repeats for ever");

    const Offset start = m_position;
    // An entry without 'legs' is itself the only leg, so 'repeat' can stand beside the leg's own
    // fields.
    const auto legs = entry.has("legs") ? entry.items("legs") : std::span(&entry.value(), 1);
    entry.require(!legs.empty(), "'legs' is empty");
    std::vector<std::string> pieces{commasOf(times, m_form)};
    for (const Value& leg : legs)
        pieces.push_back(addLeg(leg, isLast && &leg == &legs.back()));
    m_groups.push_back(joined(pieces, ";"));

    // The legs were traced once, so this is the way covered in one round, drift included.
    const Offset round{m_position.x - start.x, m_position.y - start.y};
    if (isEndless) {
        entry.require(std::hypot(round.x, round.y) < 1,
                      "legs that repeat for ever must end where they began");
        m_stays = true;
    } else {
        // Three rounds of {10, 20} from {0, 0} end at {30, 60}, where the next group starts.
        m_position = {start.x + round.x * times, start.y + round.y * times};
    }
}

std::string FlightPath::addLeg(const Value& source, bool isLast)
{
    const Value* track = source.find("track");
    // Fields that the leg lacks come from the track it names.
    const Row leg(source, track ? &m_baker.rows("track")[*track].row : nullptr);
    const Curve curve = curveOf(leg);

    // A leg's own speed holds over the seconds that its track suggests.
    leg.require(leg.has("seconds") || leg.has("speed"), "a leg needs 'seconds' or 'speed'");
    const bool isTimed = leg.has("seconds") && !source.find("speed");
    // 300 points at speed 100 take 3 seconds. The lower bound also covers curves too short for
    // their speed, as the seconds are a divisor below.
    const double seconds =
        std::max(kSomeSeconds.lowest, isTimed ? leg.number("seconds", kSomeSeconds)
                                              : lengthOf(curve) / leg.number("speed", kAtLeastOne));
    // Drift moves the enemy but is not part of the shared curve: 30 points a second over 2 seconds
    // add 60. This has to follow curveOf, which still needs the leg's starting position.
    m_position = {m_position.x + curve.back().x, m_position.y + curve.back().y + m_drift * seconds};

    double wait = leg.number("wait", 0, kSeconds);
    if (leg.flag("stay")) {
        leg.require(isLast, "only the last leg can 'stay'");
        m_stays = true;
        wait = kNone;
    }

    std::vector<std::string> points{"0,0"};
    for (const Offset& point : curve)
        points.push_back(commasOf(point.x * kFieldUnitsPerPoint, point.y));
    const int trackId = m_baker.table(kStageFolder + "track_data.xd").share({Byte{0}, joined(points, ";")});
    // The middle number is the share of the curve flown in one frame; it adds up to 1 over the
    // leg's seconds.
    return commasOf(trackId, 1 / (seconds * kFramesPerSecond), wait);
}

FlightPath::Curve FlightPath::curveOf(const Row& leg) const
{
    leg.require(leg.has("to") + leg.has("curve") + leg.has("leave") == 1,
                "a leg needs one of 'to', 'curve' and 'leave'");
    // A flipped leg in a flipped flight is mirrored twice and so keeps its side.
    const double side = leg.flag("flip") != m_isFlipped ? -1 : 1;
    const auto sided = [side](Offset offset) { return Offset{offset.x * side, offset.y}; };

    if (leg.has("to"))
        return straight(sided(leg.offset("to")));
    if (leg.has("leave"))
        return straight(wayOut(sided(directionOf(leg["leave"]))));
    const auto points = leg.items("curve");
    leg.require(points.size() == 3, "'curve' takes two control points and the end");
    return {sided(Offset::of(points[0])), sided(Offset::of(points[1])), sided(Offset::of(points[2]))};
}

Offset FlightPath::wayOut(Offset direction) const
{
    // Whoever starts outside the view crosses it first, when it lies that way.
    constexpr double kFarthest = 3000;
    // Searches inward from the farthest end and stops when one stride less would still be in view.
    // From y 100 straight up, 300 is kept, because 200 ends at -100, inside the margin of 120.
    // When every shorter end is outside, one stride of 100 remains.
    double length = kFarthest;
    for (; length > kLeavingStride; length -= kLeavingStride) {
        const Offset shorter = scaled(direction, length - kLeavingStride);
        if (!isOutOfView({m_position.x + shorter.x, m_position.y + shorter.y}, kLeavingMargin))
            break;
    }
    return scaled(direction, length);
}

} // namespace bake
