/*
 * Stores one callback with its user, asks the host to start the payment, and passes the answer to
 * that callback when it comes. setCallback() and payCallback() share m_lock, so the pair is never
 * read half changed. The other methods are plain queries with a default for a host that gives no
 * answer.
 */
#include "platform/ZtPay.h"

#include "platform/ZtLibCpp.h"

bool ZtPay::pay(int payPoint, ResultHandler callback, void* user)
{
    // Set before the host is asked, or a quick answer would go to the previous callback.
    setCallback(callback, user);
    return ZtLibCpp::call("pay", payPoint).has_value();
}

void ZtPay::payCallback(int result, int payPoint)
{
    // Held while the callback runs, which makes forgetCallback() wait for it; the callback itself
    // must not call pay() or forgetCallback().
    const std::lock_guard guard(m_lock);
    if (m_callback)
        m_callback(m_user, result, payPoint);
}

void ZtPay::forgetCallback()
{
    setCallback(nullptr, nullptr);
}

void ZtPay::setCallback(ResultHandler callback, void* user)
{
    const std::lock_guard guard(m_lock);
    m_callback = callback;
    m_user = user;
}

std::string ZtPay::getZtPayInfo(int payPoint)
{
    return ZtLibCpp::askText("getZtPayInfo", payPoint);
}

std::string ZtPay::getSmsPrompt()
{
    return ZtLibCpp::askText("getSmsPrompt");
}

bool ZtPay::isNeedsDrawPayUi()
{
    return ZtLibCpp::call<bool>("isNeedsDrawPayUi").value_or(false);
}

bool ZtPay::isPayUiNeedsConfirm()
{
    return ZtLibCpp::call<bool>("isPayUiNeedsConfirm").value_or(true);
}

bool ZtPay::needsSaveActiveInfoToServer()
{
    return ZtLibCpp::call<bool>("needsSaveActiveInfoToServer").value_or(true);
}

std::string ZtPay::a_bGetZtPlayInfo(int payPoint, int field)
{
    return ZtLibCpp::askText("bGetZtPlayInfo", payPoint, field);
}
