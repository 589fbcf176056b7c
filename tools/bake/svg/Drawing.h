#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bake {

// A rectangle by its top-left corner; y grows downward.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // From a width and a height, centred on the origin, or from x, y, width and height.
    static Box fromNumbers(const std::vector<double>& n)
    {
        return n.size() == 2 ? Box{-n[0] / 2, -n[1] / 2, n[0], n[1]} : Box{n[0], n[1], n[2], n[3]};
    }
};

// An SVG element with its formulas, templates and classes worked out. Its id is the digest of its markup,
// which holds the ids of all that it refers to: so the id changes exactly when the picture may.
struct Drawing {
    std::string id;
    std::string markup;
    std::vector<std::shared_ptr<const Drawing>> uses;
    std::optional<Box> canvas;
};

using DrawingPtr = std::shared_ptr<const Drawing>;

} // namespace bake
