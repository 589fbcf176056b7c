/*
 * Lends objects from a free list, or makes new ones, and tracks them in a busy list until they
 * return.
 */
#include "services/XCacheElement.h"

#include <algorithm>

XCacheElement::~XCacheElement()
{
    for (const Objects* objects : {&m_free, &m_busy}) {
        for (XCacheObject* object : *objects)
            object->m_owner = nullptr;
    }
}

XCacheObject* XCacheElement::getObject()
{
    XCacheObject* object = m_free.empty() ? createObject() : m_free.front().get();
    if (object)
        object->m_owner = this;
    makeObjectBusy(object);
    return object;
}

void XCacheElement::move(XCacheObject* object, Objects& from, Objects& to)
{
    if (!object)
        return;
    const auto isObject = [object](const XCacheObject* other) { return other == object; };
    // Added to the target before it leaves the source, so a reference holds the object throughout.
    if (std::ranges::none_of(to, isObject))
        to.emplace_back(object);
    std::erase_if(from, isObject);
}
