#pragma once

#include "platform/Jni.h"
#include "platform/ZtAbout.h"
#include "platform/ZtCommunity.h"
#include "platform/ZtHelp.h"
#include "platform/ZtMenu.h"
#include "platform/ZtPay.h"

// The native side of the host's Java class com.orvane.lib.cpp.ZtLibCpp, and the services reached
// through it. Until the host has called that class's init(), every service gives its default.
class ZtLibCpp {
public:
    ZtLibCpp() = delete;

    static inline ZtPay pay;
    static inline ZtHelp help;
    static inline ZtAbout about;
    static inline ZtMenu menu;
    static inline ZtCommunity commnuity;

    static void setJavaVM(JavaVM* vm) { m_jvm = vm; }
    static JavaVM* getJavaVM() { return m_jvm; }
    static JNIEnv* getJNIEnv();
    // A new local reference, or null.
    static jclass getZtLibCpp();
    static std::string jstring2string(jstring text);

    // Calls a static method of the Java class; empty when the host cannot be reached.
    template <class Result = jni::Void, class... Args>
    static std::optional<Result> call(const char* method, const Args&... arguments)
    {
        JNIEnv* env = getJNIEnv();
        if (!env)
            return std::nullopt;
        const jni::LocalFrame frame(env);
        const jclass host = getZtLibCpp();
        return host ? jni::callStatic<Result>(env, host, method, arguments...) : std::nullopt;
    }

    template <class... Args>
    static std::string askText(const char* method, const Args&... arguments)
    {
        return call<std::string>(method, arguments...).value_or("");
    }

private:
    static inline JavaVM* m_jvm = nullptr;
};
