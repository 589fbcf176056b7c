#pragma once

#include "engine/core/Object.h"
#include "platform/PayPoint.h"

#include <mutex>

class ZtHandler;
struct _message;

// Where every purchase starts and ends. One is in flight at a time, for as long as the host takes;
// a success reaches its seller as a ZtPayEvent on the GL thread, any other result is dropped.
class ZtLibSDKUtil : public engine::Object {
public:
    static constexpr int kResultSuccess = 1;

    static ZtLibSDKUtil* getInstance();
    static void destoryInstance();
    ~ZtLibSDKUtil() override;

    // Ignored while another purchase is in flight.
    void pay(int payPoint);
    bool isPaying() const { return m_handler; }

    // The host's answer, on any thread; `user` is the ZtLibSDKUtil that asked.
    static void payCallback(void* user, int result, int payPoint);
    void handleMessage(_message message);

private:
    void endPurchase();

    // The GL thread writes the two members below under this lock; the host's thread reads them under it.
    std::mutex m_lock;
    engine::Ref<ZtHandler> m_handler;
    int m_payPoint = 0;
};
