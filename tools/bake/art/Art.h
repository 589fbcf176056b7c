#pragma once

#include "bake/art/Movie.h"

namespace bake {

// The pictures and animation files that the sources under art/ describe.
struct Art {
    Gallery gallery;
    std::map<std::string, Movie> movies; // by path
};

// Adds the jobs for all of them to the plan, which shares ownership of the result.
std::shared_ptr<const Art> planArt(Plan& plan);

} // namespace bake
