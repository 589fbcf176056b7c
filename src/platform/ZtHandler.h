#pragma once

#include "engine/core/Object.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

struct _message {
    int kind = 0;
    int result = 0;
    int payPoint = 0;
    int spare = 0;
};

// Carries messages from any thread to the GL thread, where its receiver gets one a frame, oldest first.
// It is scheduled from its construction until cleanUp(), which its owner must call before letting go.
class ZtHandler : public engine::Object {
public:
    using Receiver = std::function<void(_message)>;

    ZtHandler();

    // These three may be called on any thread.
    void postMessage(_message message);
    void postEmptyMessage(int kind) { postMessage({.kind = kind}); }
    void clear();

    void setCallback(Receiver receiver) { m_receiver = std::move(receiver); }
    void onDispachMessage(float dt);
    void cleanUp();

private:
    std::optional<_message> takeMessage();

    std::mutex m_lock;
    std::deque<_message> m_queue;
    // Only the GL thread may touch the scheduler, so a poster raises this flag in place of waking it.
    std::atomic<bool> m_pending = false;
    Receiver m_receiver;
};
