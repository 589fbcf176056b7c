/*
 * Checks by reference counts and the number of live objects that an object dies when its last
 * holder, the pool or a Ref, lets go.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Object, LivesUntilThePoolAndEveryRefHaveLetGo)
{
    Object::drainPool();
    const int before = Object::liveCount();
    pooled<Object>();
    Ref<Object> kept = pooled<Object>();
    // One reference is the pool's and one is the Ref's.
    EXPECT_EQ(kept->referenceCount(), 2);

    Object::drainPool();
    EXPECT_EQ(Object::liveCount(), before + 1);
    kept = nullptr;
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Object, DestroyedWhilePooledLeavesThePool)
{
    Object::drainPool();
    const int before = Object::liveCount();
    // This gives up the pool's own reference, so the drain that follows must not release the
    // object again.
    pooled<Object>()->release();
    Object::drainPool();
    EXPECT_EQ(Object::liveCount(), before);
}
