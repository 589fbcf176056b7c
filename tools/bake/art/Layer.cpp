/*
 * Computes how one layer of an animation looks at a tick. The constructors read its span, timing,
 * motion tracks and pieces. poseAt() then turns a tick into a time within the current cycle and
 * reads the tracks and the page at that time, and copiesOf() multiplies the pose for rings and
 * mirrors. Times in tracks and pages count from the start of a cycle, not of the animation.
 */
#include "bake/art/Layer.h"

#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr int kMostCopies = 72;
// Keeps a page that is due exactly on a tick from coming one tick late.
constexpr double kTickTolerance = 1e-6;

} // namespace

Layer::Layer(const Fields& fields, int length, bool loops) : m_end(length)
{
    if (const Value* during = fields.find("during")) {
        const Point span = readPoint(*during);
        m_start = static_cast<int>(span.x);
        m_end = static_cast<int>(span.y);
        if (m_start < 0 || m_end <= m_start || m_end > length)
            during->fail("'during' must be [first tick, end tick] within the length");
        // A layer with a span of its own plays through it once, even in a looping animation.
        loops = false;
    }
    const double cycles = fields.number("cycles", 1);
    if (cycles <= 0)
        fields.fail("'cycles' must be above 0");
    // A span from 10 to 40 with 2 cycles gives a period of 15 ticks.
    m_period = (m_end - m_start) / cycles;
    m_phase = fields.number("phase", 0);
    // Brings the phase into the range from 0 up to 1: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    m_phase -= std::floor(m_phase);

    // When motion repeats, the end of a track falls on the start of the next cycle, so it gets the
    // full period. When it runs once, it gets one tick less, so that the end value is reached on
    // the last tick: tick 9 for a length of 10.
    const bool wraps = m_end - m_start > 1 && (loops || cycles != 1 || m_phase != 0);
    const Value* ease = fields.find("ease");
    for (const auto& [name, track] : {std::pair{"x", &m_x},
                                      {"y", &m_y},
                                      {"rotate", &m_rotation},
                                      {"scale", &m_scale},
                                      {"scaleX", &m_scaleX},
                                      {"scaleY", &m_scaleY},
                                      {"alpha", &m_alpha}}) {
        if (const Value* value = fields.find(name))
            *track =
                Track(*value, wraps ? m_period : m_period - 1, ease ? readEase(*ease) : Track::Ease::Linear);
    }
    if (const Value* place = fields.find("at"))
        m_place = readPoint(*place);
    if (const Value* pivot = fields.find("pivot"))
        m_pivot = readPoint(*pivot);
    m_flipped = fields.boolean("flip", false);
}

// The animation's root layer uses the other constructor directly, so names, parents, copies and
// pieces are read only here.
Layer::Layer(const Fields& fields, int length, bool loops, const PieceFinder& findPieces)
    : Layer(fields, length, loops)
{
    m_name = fields.text("name", "");
    m_parentName = fields.text("parent", "");
    m_mirrored = fields.boolean("mirror", false);
    m_ring = fields.integer("ring", 1, 1, kMostCopies);
    if (const Value* piece = fields.find("piece"))
        readPages(*piece, findPieces);
}

void Layer::readPages(const Value& value, const PieceFinder& findPieces)
{
    if (value.isTable()) {
        // A table names one page for each tick, so just the first piece found counts.
        for (const Value& field : value.asTable())
            m_pages[readTick(field)] = findPieces(field).front();
        return;
    }
    std::vector<PiecePtr> pages;
    for (const Value& name : value.isList() ? value.asList() : std::vector{value}) {
        for (const PiecePtr& page : findPieces(name))
            pages.push_back(page);
    }
    if (pages.size() > 1 && m_end - m_start == 1)
        value.fail("a flip-book needs a length");
    // Spreads the pages evenly over one period. Four pages in 10 ticks start at 0, 2.5, 5 and 7.5,
    // so the second appears on tick 3.
    for (size_t i = 0; i < pages.size(); ++i)
        m_pages[m_period * static_cast<double>(i) / static_cast<double>(pages.size())] = pages[i];
}

Pose Layer::poseAt(int tick) const
{
    Pose pose;
    // The end tick is already outside. The alpha of 0 also hides the layers that have this one as
    // a parent.
    if (tick < m_start || tick >= m_end) {
        pose.alpha = 0;
        return pose;
    }
    // With a start of 10, a period of 20 and a phase of 0.25, tick 27 gives 17 + 5 = 22, which
    // wraps to 2.
    const double time = std::fmod(tick - m_start + m_phase * m_period, m_period);
    // Before the first page the pose has no piece. The pose only borrows the piece, so it must not
    // outlive this layer's pages.
    if (const auto next = m_pages.upper_bound(time + kTickTolerance); next != m_pages.begin())
        pose.piece = std::prev(next)->second.get();
    pose.pivot = m_pivot.value_or(pose.piece ? pose.piece->pivot : Point());
    pose.alpha = m_alpha.at(time);
    const double scale = m_scale.at(time);
    // Cairo applies the last call to a point first: the pivot moves to the origin, then come scale
    // and rotation, then the way back plus the offset. So the pivot stays put while the piece
    // turns, scales or flips.
    cairo_matrix_init_translate(&pose.matrix, m_place.x + m_x.at(time) + pose.pivot.x,
                                m_place.y + m_y.at(time) + pose.pivot.y);
    cairo_matrix_rotate(&pose.matrix, m_rotation.at(time) * std::numbers::pi / 180);
    cairo_matrix_scale(&pose.matrix, scale * m_scaleX.at(time) * (m_flipped ? -1 : 1),
                       scale * m_scaleY.at(time));
    cairo_matrix_translate(&pose.matrix, -pose.pivot.x, -pose.pivot.y);
    return pose;
}

std::vector<Pose> Layer::copiesOf(const Pose& pose) const
{
    std::vector<Pose> copies;
    for (int turn = 0; turn < m_ring; ++turn) {
        for (int side = 0; side < (m_mirrored ? 2 : 1); ++side) {
            cairo_matrix_t symmetry;
            cairo_matrix_init_rotate(&symmetry, 2 * std::numbers::pi * turn / m_ring);
            cairo_matrix_scale(&symmetry, side == 0 ? 1 : -1, 1);
            // The symmetry acts after the pose, about the origin of the parent's coordinates and
            // not about the pivot. A ring of 3 with a mirror gives 6 copies, a plain and a
            // mirrored one at 0, 120 and 240 degrees.
            cairo_matrix_multiply(&copies.emplace_back(pose).matrix, &pose.matrix, &symmetry);
        }
    }
    return copies;
}

} // namespace bake
