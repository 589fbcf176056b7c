#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

int liveObjects = 0;

// Never destroyed, so that objects owned by other statics can still leave it at exit.
std::vector<Object*>& pool()
{
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
    if (m_timesPooled > 0)
        std::replace(pool().begin(), pool().end(), this, static_cast<Object*>(nullptr));
}

void Object::release()
{
    if (--m_references == 0)
        delete this;
}

void Object::autorelease()
{
    ++m_timesPooled;
    pool().push_back(this);
}

void Object::holdForFrame()
{
    retain();
    autorelease();
}

void Object::drainPool()
{
    // By index: a destructor may pool further objects.
    std::vector<Object*>& objects = pool();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (Object* object = std::exchange(objects[i], nullptr)) {
            --object->m_timesPooled;
            object->release();
        }
    }
    objects.clear();
}

int Object::liveCount()
{
    return liveObjects;
}

} // namespace engine
