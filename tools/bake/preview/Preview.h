#pragma once

#include "bake/svg/Image.h"

namespace bake {

class Cache;
struct Art;

// A contact sheet of each subject in turn. "x.am" gives a row of frames for each of its animations, with the
// body box in green, the attack box in red and the origin as a cross; "x.am:name" gives more frames of one
// animation; anything else gives the pictures whose path or source file contains it. A subject that matches
// nothing throws std::invalid_argument.
Image preview(const Art& art, const Cache& cache, const std::vector<std::string>& subjects, double zoom);

} // namespace bake
