#pragma once

#include "bake/art/Piece.h"
#include "bake/art/Track.h"

#include <cairo/cairo.h>

namespace bake {

// Where a piece stands in one frame, before any rounding.
struct Pose {
    const Piece* piece = nullptr; // null for a layer that only carries others
    cairo_matrix_t matrix = {1, 0, 0, 1, 0, 0};
    Point pivot;
    double alpha = 1;
};

// One moving part of an animation: the piece that it shows and its tracks. Pixels, y downward, degrees
// clockwise, ticks of 1/30 s.
class Layer {
public:
    using PieceFinder = std::function<std::vector<PiecePtr>(const Value& name)>;

    // The motion alone, as a whole animation has it.
    Layer(const Fields& fields, int length, bool loops);
    Layer(const Fields& fields, int length, bool loops, const PieceFinder& findPieces);

    // Relative to its parent. Outside its time the layer has alpha 0.
    Pose poseAt(int tick) const;
    // The pose with its mirrored twin and its ring of copies.
    std::vector<Pose> copiesOf(const Pose& pose) const;

    const std::string& name() const { return m_name; }
    const std::string& parentName() const { return m_parentName; }
    const std::map<double, PiecePtr>& pages() const { return m_pages; }

private:
    void readPages(const Value& value, const PieceFinder& findPieces);

    std::string m_name;
    std::string m_parentName;
    int m_start = 0;
    int m_end = 0;
    double m_period = 1;
    double m_phase = 0;
    std::map<double, PiecePtr> m_pages; // by the tick at which each comes up; null shows nothing
    std::optional<Point> m_pivot;
    Point m_place;
    Track m_x{0};
    Track m_y{0};
    Track m_rotation{0};
    Track m_scale{1};
    Track m_scaleX{1};
    Track m_scaleY{1};
    Track m_alpha{1};
    bool m_flipped = false;
    bool m_mirrored = false;
    int m_ring = 1;
};

} // namespace bake
