#pragma once

#include <mutex>
#include <string>

// Hands a purchase to the host's payment service and passes its answer on. Reached as ZtLibCpp::pay;
// screens buy through ZtLibSDKUtil.
class ZtPay {
public:
    using ResultHandler = void (*)(void* user, int result, int payPoint);

    // False when the host could not be called, so that no answer will come.
    bool pay(int payPoint, ResultHandler callback, void* user);
    // The host's answer, on any thread.
    void payCallback(int result, int payPoint);
    // Once this returns, no answer is on its way to the last request's user, which may be destroyed.
    void forgetCallback();

    // No screen uses these.
    static bool canRemindBeforePay() { return true; }
    static std::string getZtPayInfo(int payPoint);
    static std::string getSmsPrompt();
    static bool isNeedsDrawPayUi();
    static bool isPayUiNeedsConfirm();
    static bool needsSaveActiveInfoToServer();
    static std::string a_bGetZtPlayInfo(int payPoint, int field);

private:
    void setCallback(ResultHandler callback, void* user);

    // A late answer may read the callback while the GL thread sets it for the next request.
    std::mutex m_lock;
    ResultHandler m_callback = nullptr;
    void* m_user = nullptr;
};
