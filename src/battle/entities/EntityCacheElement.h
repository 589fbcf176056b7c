#pragma once

#include "services/XCacheElement.h"

#include <map>
#include <string>

// The pool of the entities that share one record's pictures; there is one for each key text. It is reached
// only while XCacheObject::isCache() is true.
template <class Entity, class Data>
class EntityCacheElement : public XCacheElement {
public:
    explicit EntityCacheElement(Data* record) : m_record(record) {}

    // A built entity that the caller still has to arm.
    static Entity* take(Data* record)
    {
        engine::Ref<XCacheElement>& pool = pools()[record->keyText];
        if (!pool)
            pool = engine::pooled<EntityCacheElement>(record);
        return static_cast<Entity*>(pool->getObject());
    }
    static void purge() { pools().clear(); }

    XCacheObject* createObject() override { return engine::make<Entity>(m_record.get()); }

private:
    static auto& pools()
    {
        static std::map<std::string, engine::Ref<XCacheElement>> byKeyText;
        return byKeyText;
    }

    engine::Ref<Data> m_record;
};
