/*
 * Builds an animation from layered tables and answers what is on screen at a given tick. The
 * constructor merges the inherited layers with the animation's own, links each layer to its
 * parent, and reads events and boxes. After that the object is only queried: posesAt() walks the
 * layers from back to front, and place() carries each one through its parents up to the root
 * layer, which holds the motion of the animation as a whole.
 */
#include "bake/art/Animation.h"

#include <algorithm>

namespace bake {

namespace {

constexpr int kLongest = 30000;
constexpr int kNoParent = -1;
// One step of an 8-bit alpha; a fainter piece is left out of the poses.
constexpr double kFaintest = 1.0 / 255;

int readLength(const Fields& fields)
{
    return fields.integer("length", 1, 1, kLongest);
}

// A layer with the name of an inherited one changes that one; any other goes on top.
std::vector<Fields> mergeLayers(const Fields& animation)
{
    std::vector<Fields> layers;
    for (const Value* table : animation.tables()) {
        // Layers below this index came from earlier tables and may be changed by this one. A named
        // match at or above it was added by this same table, so it is a duplicate. Unnamed layers
        // never match and are always added.
        const auto inherited = std::ssize(layers);
        for (const Value& layer : table->list("layers")) {
            const std::string name = layer.text("name", "");
            const auto same = std::ranges::find_if(
                layers, [&](const Fields& other) { return other.text("name", "") == name; });
            if (name.empty() || same == layers.end())
                layers.emplace_back(layer);
            else if (same - layers.begin() < inherited)
                *same = same->with(layer);
            else
                layer.fail("two layers are named '" + name + "'");
        }
    }
    return layers;
}

} // namespace

Animation::Animation(const Fields& fields, const Fields& file, int id, const Layer::PieceFinder& findPieces)
    : m_loops(!fields.boolean("once", false)), m_reversed(fields.boolean("reverse", false)),
      m_root(fields, readLength(fields), m_loops)
{
    // The last table is the animation's own, so an inherited name is not taken over.
    m_info.name = fields.tables().back()->key();
    m_info.id = id;
    m_info.length = readLength(fields);
    readLayers(fields, findPieces);
    if (const Value* events = fields.find("events"))
        readEvents(*events);

    for (const auto& [name, boxes, present] : {std::tuple{"attack", &m_attackBoxes, &m_info.hasAttackBox},
                                               std::tuple{"body", &m_bodyBoxes, &m_info.hasBodyBox}}) {
        const Value* fallback = file.find(name);
        const Value* own = fields.find(name);
        *boxes = readBoxes(fallback);
        // The animation's own boxes replace the file's as a whole; ticks of the two are not mixed.
        // The default is still read first, so a bad one fails even where it is hidden.
        if (own)
            *boxes = readBoxes(own);
        *present = std::ranges::any_of(*boxes, [](const auto& entry) { return entry.second.width > 0; });
    }
}

void Animation::readLayers(const Fields& fields, const Layer::PieceFinder& findPieces)
{
    const std::vector<Fields> sources = mergeLayers(fields);
    for (const Fields& source : sources)
        m_layers.emplace_back(source, m_info.length, m_loops, findPieces);
    // Parents are looked up once all layers exist, so a layer may name one that comes later.
    // `sources`, `m_layers` and `m_parents` share their indices.
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const std::string& name = m_layers[i].parentName();
        const auto parent = std::ranges::find(m_layers, name, &Layer::name);
        if (!name.empty() && parent == m_layers.end())
            sources[i].fail("no layer is named '" + name + "'");
        m_parents.push_back(name.empty() ? kNoParent : static_cast<int>(parent - m_layers.begin()));
    }
    for (size_t i = 0; i < m_layers.size(); ++i) {
        size_t generations = 0;
        for (int layer = m_parents[i]; layer != kNoParent; layer = m_parents[layer]) {
            // A chain without a circle has fewer steps than there are layers. With two layers that
            // name each other, the third step exceeds 2 and fails. Without this check place()
            // would recurse without end.
            if (++generations > m_layers.size())
                sources[i].fail("the parents of this layer form a circle");
        }
    }
}

void Animation::readEvents(const Value& events)
{
    // An event on tick 0 would fire while the game is still setting the player up, and never in a loop.
    for (const Value& event : events.asList())
        m_info.events.push_back(event.asInteger(1, m_info.length - 1));
    // Equal neighbours are refused as well, so 3, 3 fails just like 5, 3.
    if (std::ranges::adjacent_find(m_info.events, std::greater_equal()) != m_info.events.end())
        events.fail("'events' must rise");
}

Animation::Boxes Animation::readBoxes(const Value* value)
{
    // An empty list means no box. In a table of ticks it ends the box before it.
    const auto read = [](const Value& box) { return box.asList().empty() ? Box() : readBox(box); };
    Boxes boxes;
    if (value && value->isTable()) {
        for (const Value& field : value->asTable())
            boxes[readTick(field)] = read(field);
    } else if (value) {
        boxes[0] = read(*value);
    }
    return boxes;
}

Box Animation::boxAt(const Boxes& boxes, int tick)
{
    // With boxes from ticks 0 and 10, tick 9 gives the first and tick 10 the second. A tick before
    // the first entry gives an empty box.
    const auto next = boxes.upper_bound(tick);
    return next == boxes.begin() ? Box() : std::prev(next)->second;
}

std::vector<Pose> Animation::posesAt(int tick) const
{
    std::vector<Pose> poses;
    for (int layer = 0; layer < std::ssize(m_layers); ++layer) {
        // Reversal happens here, once for the whole chain of parents: with a length of 10, tick 0
        // shows the poses of tick 9. Boxes and events keep their ticks.
        for (const Pose& pose : place(layer, m_reversed ? m_info.length - 1 - tick : tick)) {
            if (pose.piece && pose.alpha >= kFaintest)
                poses.push_back(pose);
        }
    }
    return poses;
}

std::vector<Pose> Animation::place(int layer, int tick) const
{
    // The root has no parent and ends the recursion, so its motion and alpha reach every layer.
    if (layer == kNoParent)
        return {m_root.poseAt(tick)};
    std::vector<Pose> poses;
    for (const Pose& parent : place(m_parents[layer], tick)) {
        // Each copy of the parent carries all copies of this layer: a parent with 3 and a layer
        // with 2 give 6 poses.
        for (Pose pose : m_layers[layer].copiesOf(m_layers[layer].poseAt(tick))) {
            // Cairo applies the first factor first, so the layer's own matrix acts before its
            // parent's.
            cairo_matrix_multiply(&pose.matrix, &pose.matrix, &parent.matrix);
            // Each alpha is clamped before the product, so a parent at 1.5 cannot brighten a child
            // at 0.5. A parent at 0 hides its children.
            pose.alpha = std::clamp(pose.alpha, 0.0, 1.0) * std::clamp(parent.alpha, 0.0, 1.0);
            poses.push_back(pose);
        }
    }
    return poses;
}

} // namespace bake
