#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "platform/ZtLibCpp.h"
#include "platform/ZtLibSDKUtil.h"

#include <atomic>
#include <cstdio>
#include <thread>

// Purchases under ThreadSanitizer, against a host thread that repeats its answer without end: so answers
// keep arriving while handlers are made, settled and destroyed. A real VM cannot run under this
// sanitizer, so a table of the few JNI functions that a request uses stands in for it.

using namespace engine;

namespace {

constexpr int kPurchases = 2000;

std::atomic<int> theRequest = -1;

JavaVM* fakeVm()
{
    static JNINativeInterface_ functions{};
    functions.PushLocalFrame = [](JNIEnv*, jint) { return JNI_OK; };
    functions.PopLocalFrame = [](JNIEnv*, jobject result) { return result; };
    functions.ExceptionCheck = [](JNIEnv*) { return jboolean{JNI_FALSE}; };
    functions.FindClass = [](JNIEnv* env, const char*) { return reinterpret_cast<jclass>(env); };
    functions.GetStaticMethodID = [](JNIEnv* env, jclass, const char*, const char*) {
        return reinterpret_cast<jmethodID>(env);
    };
    // Relaxed, so that the stand-in orders nothing that the code under test should order itself.
    functions.CallStaticVoidMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue* arguments) {
        theRequest.store(arguments[0].i, std::memory_order_relaxed);
    };
    static JNIEnv env{&functions};

    static JNIInvokeInterface_ vmFunctions{};
    vmFunctions.GetEnv = [](JavaVM*, void** result, jint) {
        *result = &env;
        return JNI_OK;
    };
    static JavaVM vm{&vmFunctions};
    return &vm;
}

void runFrame()
{
    Scheduler::instance().tick(1.0f / 60);
    Object::drainPool();
}

} // namespace

int main()
{
    ZtLibCpp::setJavaVM(fakeVm());
    int granted = 0;
    Notifications::instance().addObserver(&granted, "GS_Game", [&](Object*) { ++granted; });
    const std::jthread host([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            ZtLibCpp::pay.payCallback(ZtLibSDKUtil::kResultSuccess,
                                      theRequest.load(std::memory_order_relaxed));
            std::this_thread::yield();
        }
    });

    for (int purchase = 0; purchase < kPurchases; ++purchase) {
        ZtLibSDKUtil::getInstance()->pay(purchase % 2 ? kPayHp : kPayBomb);
        while (ZtLibSDKUtil::getInstance()->isPaying())
            runFrame();
        if (purchase % 10 == 0) {
            ZtLibSDKUtil::getInstance()->pay(kPayShield);
            ZtLibSDKUtil::destoryInstance();
        }
    }
    std::printf("%d of %d purchases granted\n", granted, kPurchases);
    return granted == kPurchases ? 0 : 1;
}
