#pragma once

#include "bake/art/Layer.h"

namespace bake {

// One animation as its source describes it: layers from back to front, boxes and events, by tick.
class Animation {
public:
    // `fields` holds the tables of the animations that it starts from, then its own; `file` gives default
    // boxes.
    Animation(const Fields& fields, const Fields& file, int id, const Layer::PieceFinder& findPieces);

    const AnimationInfo& info() const { return m_info; }
    const std::vector<Layer>& layers() const { return m_layers; }

    // The visible pieces, from back to front.
    std::vector<Pose> posesAt(int tick) const;
    // An empty box when there is none.
    Box attackBoxAt(int tick) const { return boxAt(m_attackBoxes, tick); }
    Box bodyBoxAt(int tick) const { return boxAt(m_bodyBoxes, tick); }

private:
    using Boxes = std::map<int, Box>; // by the tick from which each holds

    static Boxes readBoxes(const Value* value);
    static Box boxAt(const Boxes& boxes, int tick);
    void readLayers(const Fields& fields, const Layer::PieceFinder& findPieces);
    void readEvents(const Value& events);
    // Every copy of the layer, in the animation's coordinates.
    std::vector<Pose> place(int layer, int tick) const;

    AnimationInfo m_info;
    bool m_loops;
    bool m_reversed;
    Layer m_root;
    std::vector<Layer> m_layers;
    std::vector<int> m_parents; // of each layer
    Boxes m_attackBoxes;
    Boxes m_bodyBoxes;
};

} // namespace bake
