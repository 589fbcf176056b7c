/*
 * Bakes scrolling backgrounds into two tables. Each layer of a background becomes a row under the
 * background's id, and its pictures become one row of the image table, which layers with the same
 * pictures and settings share. The layer's row refers to that image set by its index.
 */
#include "bake/tables/battle/Schemas.h"

#include <set>

namespace bake {

namespace {

// In the order of the choices for 'place', whose index is compared with these and written to the
// file.
enum Placing { kTiled, kSingle, kGroup, kOnce };

// The row of the layer's image set. An entry is a picture's name, or a table that also says how it is drawn.
int imageSetOf(TableBaker& baker, const Row& layer, bool canFlip)
{
    std::vector<std::string> files;
    std::vector<double> sequence, scaleXs, scaleYs, aligns, hues;
    for (const Value& source : layer.items("images")) {
        // A plain name reads its scale, flips and hue from the layer itself; a table falls back on
        // the layer for what it leaves out.
        const Row image = source.isTable() ? Row(source, &layer) : layer;
        const Value& file = source.isTable() ? source["image"] : source;
        if (!baker.catalogue().hasPicture("map/" + file.asText()))
            file.fail("there is no picture 'map/" + file.asText() + "'");
        const double scale = image.number("scale", 1, {0.05, 20});
        image.require(canFlip || !image.flag("flip_y"), "images that are stacked as a group cannot 'flip_y'");
        // Taken before the file is added, so the sequence counts 0, 1, 2. All six lists must grow
        // together, since an image is found by its place in them.
        sequence.push_back(files.size());
        files.push_back(file.asText());
        // A flip is written as a negative scale: 2 with 'flip_x' becomes -2.
        scaleXs.push_back(image.flag("flip_x") ? -scale : scale);
        scaleYs.push_back(image.flag("flip_y") ? -scale : scale);
        aligns.push_back(image.choice("align", {"centre", "left", "right"}));
        hues.push_back(image.integer("hue", 0));
    }
    layer.require(!files.empty(), "a layer needs 'images'");
    return baker.table("data/map_group_data.xd")
        .share({joined(files, ","), commas(sequence), commas(scaleXs), commas(scaleYs), commas(aligns),
                commas(hues)});
}

void bakeBackground(TableBaker& baker, TableWriter& table, const Row& background, int id)
{
    std::set<int> states{0};
    std::set<int> coveredStates;
    for (const Row& layer : background.parts("layers")) {
        const int state = layer.integer("state", 0, kNotNegative);
        const int depth = layer.integer("layer", 0, {0, 2});
        const int placing = layer.choice("place", {"tiled", "single", "group", "once"});
        // Only these two repeat after a time, so 'every' and 'first' are read for them alone, and
        // 'height' for the others alone. A field given to the wrong placing is thus not asked for
        // here.
        const bool isPeriodic = placing == kSingle || placing == kGroup;
        states.insert(state);
        if (placing == kTiled && depth == 0)
            coveredStates.insert(state);

        table.add(id,
                  {id, state, Byte{depth}, layer.number("overhang", 0.0), Byte{placing},
                   imageSetOf(baker, layer, placing < kGroup), -perFrame(layer.number("speed", kPositive)),
                   isPeriodic ? untruncated(layer.number("every", kSomeSeconds)) : 0.0,
                   isPeriodic ? layer.number("first", 0, kSeconds) : 0.0,
                   isPeriodic ? 0.0 : layer.number("height", 0.0), layer.number("x", 0.0)});
    }
    // State 0 is in the set from the start, so a background without layers fails too. Layers in
    // states 0 and 2 with a tiled layer 0 only in state 0 compare {0, 2} with {0} and are refused.
    background.require(states == coveredStates, "state 0 and every other state need a tiled layer 0");
}

} // namespace

void bakeBackgrounds(TableBaker& baker)
{
    baker.table("data/map_group_data.xd");
    TableWriter& table = baker.table("data/map_data.xd");
    baker.forEach("background", [&](const Row& row, int id) { bakeBackground(baker, table, row, id); });
}

} // namespace bake
