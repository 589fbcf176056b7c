#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// What both bridges need of JNI: environments, strings, and calls of static methods whose signature
// follows from the C++ types. Every Java exception is cleared where it arises, so that a missing or
// failing method costs one answer and not the next call.
namespace jni {

inline constexpr jint kVersion = JNI_VERSION_1_4;

// The VM that loaded the library; null until then.
JavaVM* loadingVm();
void setLoadingVm(JavaVM* vm);

// The calling thread's environment, attaching the thread for good if need be. Null without a VM.
JNIEnv* environment(JavaVM* vm);
// True if an exception was pending.
bool clearException(JNIEnv* env);
// A local reference, or null.
jclass findClass(JNIEnv* env, const char* name);
// Bytes that are not UTF-8 become the replacement character.
jstring toJava(JNIEnv* env, std::string_view text);
std::string toNative(JNIEnv* env, jstring text);

// Local references made while this lives die with it.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv* m_env = nullptr;
};

// The result of a method that returns nothing.
struct Void {};
// An argument of class java.util.TreeMap.
struct TreeMap {
    jobject object = nullptr;
};

template <class T>
constexpr const char* typeCode()
{
    if constexpr (std::is_same_v<T, Void>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, int>)
        return "I";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "J";
    else if constexpr (std::is_same_v<T, float>)
        return "F";
    else if constexpr (std::is_same_v<T, TreeMap>)
        return "Ljava/util/TreeMap;";
    else {
        static_assert(std::is_convertible_v<T, std::string_view>);
        return "Ljava/lang/String;";
    }
}

template <class T>
jvalue toValue(JNIEnv* env, const T& argument)
{
    if constexpr (std::is_same_v<T, bool>)
        return {.z = argument};
    else if constexpr (std::is_same_v<T, int>)
        return {.i = argument};
    else if constexpr (std::is_same_v<T, int64_t>)
        return {.j = argument};
    else if constexpr (std::is_same_v<T, float>)
        return {.f = argument};
    else if constexpr (std::is_same_v<T, TreeMap>)
        return {.l = argument.object};
    else
        return {.l = toJava(env, argument)};
}

// Defined for Void, bool, int, int64_t, float and std::string.
template <class Result>
std::optional<Result> invoke(JNIEnv* env, jclass owner, const char* name, const std::string& signature,
                             const jvalue* arguments);

// Empty when the method is missing or throws. A null string is the empty text.
template <class Result, class... Args>
std::optional<Result> callStatic(JNIEnv* env, jclass owner, const char* name, const Args&... arguments)
{
    const LocalFrame frame(env);
    std::string signature = "(";
    (signature.append(typeCode<Args>()), ...);
    signature.append(")").append(typeCode<Result>());
    const jvalue values[] = {toValue(env, arguments)..., jvalue{}};
    return invoke<Result>(env, owner, name, signature, values);
}

} // namespace jni
