#pragma once

#include "engine/core/Object.h"

// What a widget did, such as a button that was pressed. Listeners compare the source with their own
// widgets to tell which one it was.
class XActionEvent : public engine::Object {
public:
    static XActionEvent* create(engine::Object* source) { return engine::pooled<XActionEvent>(source); }
    explicit XActionEvent(engine::Object* source) : m_source(source) {}

    engine::Object* getSource() const { return m_source; }

private:
    engine::Ref<engine::Object> m_source;
};

// Whoever reacts to widgets. Nothing owns or deletes an object through this interface.
class XActionListener {
public:
    virtual void actionPerformed(XActionEvent* event) = 0;

protected:
    ~XActionListener() = default;
};
