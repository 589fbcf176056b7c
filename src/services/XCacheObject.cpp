/*
 * Returns an object to its pool; without an owner nothing happens.
 */
#include "services/XCacheObject.h"

#include "services/XCacheElement.h"

void XCacheObject::free()
{
    if (m_owner)
        m_owner->makeObjectFree(this);
}
