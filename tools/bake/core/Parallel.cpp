/*
 * Threads draw indexes from a shared counter until none are left, so a slow item holds up only its
 * own thread.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

void forEachInParallel(size_t count, const std::function<void(size_t)>& work)
{
    // Declared before the threads, whose destructors join, so the counter outlives them.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(
        std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

} // namespace bake
