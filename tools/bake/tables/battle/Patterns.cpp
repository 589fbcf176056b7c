/*
 * Translates a gun's 'pattern' field into a shoot type and the flat list of numbers that goes with
 * it. bulletPattern and shotPattern look the type's name up in their own table of shapes, wrap the
 * row in Fields with the angles for their side, and call the shape's function. The order of the
 * numbers in each list is the layout that the shoot type reads, so the helpers that build fans,
 * rings or links must keep theirs.
 */
#include "bake/tables/battle/Patterns.h"

namespace bake {

namespace {

using Numbers = std::vector<double>;

constexpr int kFullTurn = 360;
// The game takes speeds' changes and ratios in hundredths, a curve's progress and a link's wait in
// thousandths.
constexpr double kHundredths = 100;
constexpr double kThousandths = 1000;
constexpr double kMostLinks = 32;

// Appends instead of adding: {1, 2} + {3} is {1, 2, 3}.
Numbers operator+(Numbers front, const Numbers& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// Reads a pattern's fields. In the sources an angle of 0 is straight ahead and a positive one leans to the
// right of the screen; the game counts counter-clockwise from the right.
struct Fields : Row {
    // The game's angle for a source angle of 0: -90 for bullets that do not aim, 90 for shots, and
    // 0 for bullets that aim.
    double ahead;
    // Turns a lean to the right into the game's direction of counting. Bullets use 1, so 10 gives
    // -90 + 10 = -80; shots use -1, so 10 gives 90 - 10 = 80.
    double sense;
    const Looks& looks;
    // Set by shotPattern alone, and needed by split, which therefore cannot serve as a bullet
    // shape.
    TableBaker* baker = nullptr;

    // Returns a double so that the value fits into the braces of a Numbers list, where an int
    // variable would be a narrowing error.
    double whole(std::string_view key, int fallback, Range range = kAnyNumber) const
    {
        return integer(key, fallback, range);
    }
    double count(int least = 1) const { return integer("count", {double(least), kFullTurn}); }
    double radius() const { return whole("radius", 0); }
    double turn() const { return sense * whole("turn", 0); }
    double frameCount(std::string_view key) const { return frames(number(key, kSomeSeconds)); }

    // The count and the outer angles. The game divides in whole degrees, so the gap is what an author gives.
    Numbers fan(int least = 1) const
    {
        const double bullets = count(least);
        // A single bullet has no neighbour, so only larger fans must state a gap.
        return spread(bullets, bullets > 1 ? integer("gap", {0, kFullTurn}) : whole("gap", 0));
    }
    Numbers spread(double bullets, double gap) const
    {
        // Four bullets with a gap of 15 span 45 degrees. Half of that is floored to 22, so around
        // -90 they run from -112 to -67, still in whole degrees.
        const double first = ahead + sense * whole("angle", 0) - std::floor(gap * (bullets - 1) / 2);
        return {bullets, first, first + gap * (bullets - 1)};
    }
    Numbers ring() const
    {
        // Otherwise the gap between bullets would not be a whole number of degrees.
        require(kFullTurn % int(count()) == 0, "a ring's 'count' must divide 360");
        const double first = ahead + sense * whole("angle", 0);
        // Ends one gap before the full turn, or the last bullet would lie on the first. Eight
        // bullets from -90 end at 225.
        return {count(), first, first + kFullTurn - kFullTurn / count()};
    }
    Numbers swing(double base) const
    {
        // The base is the straight-ahead angle for a plain sweep, but 0 for a sweeping fan, whose
        // own angles already include it. The step is a size and takes no sense.
        return {base + sense * integer("from"), base + sense * integer("to"),
                double(integer("step", kAtLeastOne))};
    }
    Numbers row() const { return {count(), double(integer("gap", kNotNegative))}; }

    Numbers hover() const
    {
        const Offset to = Offset::of((*this)["hover_to"]);
        // The game's y points up, hence the minus.
        return {frameCount("hover_seconds"), std::round(to.x), std::round(-to.y)};
    }
    // Thousandths of a curve for each frame.
    double curveStep(std::string_view key) const
    {
        // A curve of 40 frames moves by 25. The lower bound of 1 keeps a very long curve from
        // rounding to 0 and standing still.
        return std::max(1.0, std::round(kThousandths / frameCount(key)));
    }
    // The count, then each link's wait in milliseconds, animation and damage.
    Numbers links() const
    {
        const int count = integer("links", 1, {1, kMostLinks});
        const double lag = number("lag", 0.05, kSeconds);
        const double tailAnimation = has("tail") ? looks.need(integer("tail"), "the tail").id : kNone;
        const double tailDamage = whole("tail_damage", kNone, kNotNegative);
        // Three links with a lag of 0.05 give the count 3, then waits of 100, 50 and 0, each
        // followed by an animation and a damage. The head has kNone for both.
        Numbers numbers{double(count)};
        // The last link is the head, which the others follow.
        for (int behind = count - 1; behind > 0; --behind)
            numbers = numbers + Numbers{std::round(kThousandths * lag * behind), tailAnimation, tailDamage};
        return numbers + Numbers{0, kNone, kNone};
    }
};

Numbers velocityRamp(const Fields& f)
{
    const Offset velocity = Offset::of(f["velocity"]);
    const Offset change = f.offset("change");
    // Speeds are rounded to whole units a frame, while changes keep two decimals: 0.25 a frame is
    // written as 25. Each axis puts its speed before its change.
    return {std::round(perFrame(velocity.x)), std::round(kHundredths * perFrame(change.x)),
            std::round(perFrame(-velocity.y)), std::round(kHundredths * perFrame(-change.y))};
}

Numbers spinningFan(const Fields& f)
{
    return f.fan() +
           Numbers{f.number("spin"), f.number("spin_change", 0.0), f.number("spin_limit", double(kFullTurn))};
}

Numbers laserPhases(const Fields& f)
{
    Numbers numbers;
    // One phase with an attack box is enough, as the others may only warn or fade. An empty list
    // fails too.
    bool canHit = false;
    for (const Value& source : f["phases"].asList()) {
        const Row phase(source);
        const AnimationInfo& animation =
            f.looks.need(phase.integer("anim", {0, 127}), "a phase of the laser");
        canHit |= animation.hasAttackBox;
        numbers = numbers + Numbers{double(animation.id), double(phase.integer("times", 1, kAtLeastOne))};
    }
    f.require(canHit, "no phase of the laser has an attack box");
    return numbers;
}

// The game mirrors the curve of a gun that is not mirrored.
Numbers bezier(const Fields& f)
{
    f.require(f.items("curve").size() == 3, "'curve' takes two control points and the end");
    Numbers numbers{0, 0};
    for (const Value& source : f.items("curve")) {
        const Offset point = Offset::of(source);
        // Negating x cancels the mirroring, so the curve bends the way the author drew it.
        numbers = numbers + Numbers{std::round(-point.x), std::round(-point.y)};
    }
    return numbers + Numbers{f.curveStep("seconds")} + f.links();
}

Numbers split(const Fields& f)
{
    const RowSet::Entry& explosion = f.baker->rows("explosion")[f["explosion"]];
    const int shot = f.baker->rows("shot")[f["into"]].id;
    f.require(explosion.id > 0 && shot > 0, "a shot cannot split into an explosion or a shot with id 0");
    // Counted in the explosion's own frames, of which a slow device plays one for each tick.
    const int delay = std::max(1, frames(f.number("burst_after", 0, kSeconds)));
    // One part that outlasts the delay will do: with a delay of 10, an animation of length 11
    // passes and one of 10 does not. Parts without 'anim' do not count.
    bool lastsLongEnough = false;
    for (const Row& part : explosion.row.parts("parts")) {
        if (part.has("anim")) {
            const Looks looks(f.baker->catalogue(), part["anim"], "effect/");
            lastsLongEnough |= looks.need(looks.id(), "the explosion").length > delay;
        }
    }
    f.require(lastsLongEnough, "the explosion is over before 'burst_after'");
    return f.hover() +
           Numbers{f.frameCount("split_after"), double(explosion.id), double(delay), double(shot)};
}

constexpr int kCannotAim = -1;

// Several names may share a type: "turning_fan" and "ring" both become 3, or 15 when aimed, and
// differ only in how their angles are worked out.
struct BulletShape {
    std::string_view name;
    int type;
    int aimedType;
    // The aimed type ends with a flag for aiming only once; without it, it always aims once.
    bool canAimEachVolley;
    // A plain function pointer, to which lambdas without captures convert, so the table can be
    // constexpr.
    Numbers (*parameters)(const Fields&);
};

using F = const Fields&;

// clang-format off
constexpr BulletShape kBulletShapes[] = {
    {"single",          0,  1,          true,  [](F) { return Numbers{}; }},
    {"fan",             2,  11,         true,  [](F f) { return f.fan() + Numbers{f.radius()}; }},
    {"turning_fan",     3,  15,         true,  [](F f) { return f.fan() + Numbers{f.turn()}; }},
    {"ring",            3,  15,         true,  [](F f) { return f.ring() + Numbers{f.turn()}; }},
    {"sweep",           4,  16,         false, [](F f) { return f.swing(f.ahead); }},
    {"alternating_fan", 5,  12,         true,  [](F f) { return f.fan(2); }},
    {"two_speed_fan",   6,  kCannotAim, false,
        [](F f) { return f.fan(2) + Numbers{std::round(kHundredths * f.number("odd_speed", kPositive) - kHundredths)}; }},
    {"velocity_ramp",   7,  kCannotAim, false, velocityRamp},
    {"cross",           8,  kCannotAim, false,
        [](F f) { return Numbers{std::round(kHundredths * perFrame(f.number("twist", 0.0))),
                                 double(f.flag("straight", true)), double(f.flag("diagonal"))}; }},
    {"row",             9,  10,         true,  [](F f) { return f.row(); }},
    {"centred_fan",     13, 14,         true,  [](F f) { return f.fan(2); }},
    {"sweeping_fan",    17, 18,         false, [](F f) { return f.fan() + f.swing(0); }},
    {"spinning_fan",    19, 20,         false, spinningFan},
    {"laser",           kBulletLaserType, kCannotAim, false, laserPhases},
};

struct ShotShape {
    std::string_view name;
    int type;
    int period;
    Numbers (*parameters)(const Fields&);
};

// Types are numbered apart from those of bullets: 17 is "curve" here but "sweeping_fan" there.
constexpr ShotShape kShotShapes[] = {
    {"single",            0,  1, [](F) { return Numbers{}; }},
    {"aimed",             1,  1, [](F) { return Numbers{}; }},
    {"fan",               2,  1, [](F f) { return f.fan() + Numbers{f.radius()}; }},
    {"turning_fan",       3,  0, [](F f) { return f.fan() + Numbers{f.turn()}; }},
    {"sweep",             4,  0, [](F f) { return f.swing(f.ahead); }},
    {"row",               9,  1, [](F f) { return f.row(); }},
    {"aimed_row",         10, 1, [](F f) { return f.row(); }},
    {"laser",             kShotLaserType, 1,
        [](F f) { return Numbers{double(f.flag("tiled", true)), std::round(perFrame(f.number("scroll", 900.0)))}; }},
    {"hover",             13, 2, [](F f) { return f.hover(); }},
    {"homing_fan",        14, 1, [](F f) { return f.fan() + Numbers{f.curveStep("seconds"), f.radius()}; }},
    {"hover_pair",        15, 1, [](F f) { return f.hover(); }},
    {"homing_hover_pair", 16, 1, [](F f) { return f.hover() + Numbers{f.curveStep("seconds")}; }},
    {"curve",             17, 1, bezier},
    {"homing_chains",     18, 1,
        [](F f) { return f.fan() + Numbers{f.curveStep("seconds"), f.radius()} + f.links(); }},
    {"aimed_chain",       19, 1, [](F f) { return f.links(); }},
    {"splitting_pair",    kShotSplittingType, 1, split},
};
// clang-format on

template <class Shape, size_t N>
const Shape& shapeOf(const Row& pattern, const Shape (&shapes)[N])
{
    // Both tables must keep a "single" entry for this default. It also means that the failure
    // below is reached only when 'type' was given.
    const std::string type = pattern.text("type", "single");
    std::vector<std::string> names;
    for (const Shape& shape : shapes) {
        if (shape.name == type)
            return shape;
        names.emplace_back(shape.name);
    }
    pattern["type"].fail("'type' must be one of: " + joined(names, ", "));
}

} // namespace

Pattern bulletPattern(const Row& bullet, const Looks& looks)
{
    // The order must match the words that 'aim' accepts.
    enum Aim { kNever, kEachVolley, kOnce };
    constexpr double kDown = -90;
    // A bullet without a pattern gets type 0 and no parameters, the same as an unaimed "single".
    if (!bullet.has("pattern"))
        return {};

    const Row row(bullet["pattern"]);
    const BulletShape& shape = shapeOf(row, kBulletShapes);
    const int aim = row.choice("aim", {"never", "each", "once"});
    // The angles of an aimed pattern are offsets from the line of aim, so they start from 0
    // instead of straight down.
    const Numbers parameters = shape.parameters({row, aim == kNever ? kDown : 0, 1, looks});
    if (aim == kNever)
        return {shape.type, parameters};
    row.require(shape.aimedType != kCannotAim, "this pattern cannot aim");
    row.require(shape.canAimEachVolley || aim == kOnce, "this pattern can only aim \"once\"");
    // A "fan" becomes type 11 with a closing 1 for "once" or 0 for "each". Shapes without the flag
    // keep their list as it is, since an extra number would not belong to their layout.
    return {shape.aimedType,
            shape.canAimEachVolley ? parameters + Numbers{double(aim == kOnce)} : parameters};
}

Pattern shotPattern(TableBaker& baker, const Row& shot, const Looks& looks)
{
    constexpr double kUp = 90;
    if (!shot.has("pattern"))
        return {};
    const Row row(shot["pattern"]);
    const ShotShape& shape = shapeOf(row, kShotShapes);
    // The period comes from the shape because it depends on how the pattern repeats from volley to
    // volley.
    return {shape.type, shape.parameters({row, kUp, -1, looks, &baker}), shape.period};
}

} // namespace bake
