#pragma once

#include "engine/core/Object.h"
#include "services/XCacheObject.h"

#include <vector>

// A pool of one kind of XCacheObject. It holds both the objects that wait to be reused and those it has
// handed out, and orphans them all when it is destroyed.
class XCacheElement : public engine::Object {
public:
    ~XCacheElement() override;
    bool init() { return true; }

    // A new, autoreleased object of the pool's kind.
    virtual XCacheObject* createObject() = 0;
    virtual XCacheObject* getObject();

    void makeObjectFree(XCacheObject* object) { move(object, m_busy, m_free); }
    void makeObjectBusy(XCacheObject* object) { move(object, m_free, m_busy); }

private:
    using Objects = std::vector<engine::Ref<XCacheObject>>;

    static void move(XCacheObject* object, Objects& from, Objects& to);

    Objects m_free;
    Objects m_busy;
};
