#pragma once

#include "engine/core/Object.h"
#include "platform/PayPoint.h"

#include <functional>
#include <mutex>

class ZtHandler;
struct _message;

// Where every purchase starts and ends. One is in flight at a time, for as long as the host takes;
// a success is granted here, on the GL thread, and then announced to its seller as a ZtPayEvent. So the
// goods arrive once whether or not the seller is still open, and a seller only shows them.
class ZtLibSDKUtil : public engine::Object {
public:
    // Gives the goods and saves them. It may outlive its seller, so it holds no pointer to a screen:
    // what it needs of the request (the plane to strengthen, the draws so far) it keeps for itself.
    using Grant = std::function<void()>;

    static constexpr int kResultSuccess = 1;
    // Posted after every grant, for whichever screen shows the player's stock at that moment.
    static constexpr const char* kStockChanged = "StockChanged";

    static ZtLibSDKUtil* getInstance();
    static void destoryInstance();
    ~ZtLibSDKUtil() override;

    // Ignored while another purchase is in flight. All that the grant saves reaches the disk in one write.
    void pay(int payPoint, Grant grant = {});
    bool isPaying() const { return m_handler; }

    // The host's answer, on any thread; `user` is the ZtLibSDKUtil that asked.
    static void payCallback(void* user, int result, int payPoint);
    void handleMessage(_message message);

private:
    void deliver(int payPoint, const Grant& grant);
    void endPurchase();

    Grant m_grant;
    // The GL thread writes the two members below under this lock; the host's thread reads them under it.
    std::mutex m_lock;
    engine::Ref<ZtHandler> m_handler;
    int m_payPoint = 0;
};
