/*
 * Checks that a pool hands out freed objects again and that they may outlive it.
 */
#include "services/XCacheElement.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Pool : XCacheElement {
    XCacheObject* createObject() override { return make<XCacheObject>(); }
};

} // namespace

TEST(XCacheElement, ReusesFreedObjectsAndOrphansThemWhenItDies)
{
    Ref<Pool> pool = make<Pool>();
    const Ref<XCacheObject> object = pool->getObject();
    EXPECT_NE(pool->getObject(), object.get());
    object->free();
    // Freed twice, yet stored once: the second request below gets another object.
    object->free();
    EXPECT_EQ(pool->getObject(), object.get());
    EXPECT_NE(pool->getObject(), object.get());

    // Drops the pending references, so that clearing the pointer destroys the pool.
    Object::drainPool();
    pool = nullptr;
    object->free();
    EXPECT_EQ(object->referenceCount(), 1);
}
