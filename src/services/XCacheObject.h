#pragma once

#include "engine/scene/Node.h"

class XCacheElement;

// Base of the battle objects that are made and dropped in large numbers and could be reused through a pool
// (XCacheElement). Pooling is switched off: isCache() is false, so each of them is made new.
class XCacheObject : public engine::Node {
public:
    static bool isCache() { return false; }
    static void setCache(bool cache) { s_bCache = cache; }

    // Hands the object back to the pool that made it, if there is one.
    virtual void free();

private:
    friend class XCacheElement;

    static inline bool s_bCache = false;
    XCacheElement* m_owner = nullptr;
};
