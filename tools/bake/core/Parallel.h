#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `work` with each index below `count`, on all cores. `work` must not throw.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
