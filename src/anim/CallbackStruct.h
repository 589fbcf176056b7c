#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace engine {
class Node;
}

// A call-back that is given the node it was set on, such as the player that entered an attack frame.
// It holds neither that node nor the receiver.
class CallbackStruct : public engine::Object {
public:
    using Function = std::function<void(engine::Node*)>;

    explicit CallbackStruct(Function function) : m_function(std::move(function)) {}
    static CallbackStruct* create(Function function)
    {
        return engine::pooled<CallbackStruct>(std::move(function));
    }

    template <class Receiver>
    static CallbackStruct* create(Receiver* receiver, void (Receiver::*member)(engine::Node*, void*),
                                  void* userData = nullptr)
    {
        if (!member)
            return create(nullptr);
        return create([=](engine::Node* node) { (receiver->*member)(node, userData); });
    }

    void setTarget(engine::Node* node) { m_node = node; }
    void execute()
    {
        // The call may replace this call-back.
        const engine::Ref<CallbackStruct> self(this);
        if (m_function)
            m_function(m_node);
    }

private:
    Function m_function;
    engine::Node* m_node = nullptr;
};
