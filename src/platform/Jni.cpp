#include "platform/Jni.h"

#include <bit>
#include <vector>

namespace jni {
namespace {

constexpr jint kLocalReferences = 16;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

JavaVM* theLoadingVm = nullptr;

char32_t takeCodePoint(std::string_view& text)
{
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point <= kLastCodePoint ? point : kReplacement;
}

} // namespace

JavaVM* loadingVm()
{
    return theLoadingVm;
}

void setLoadingVm(JavaVM* vm)
{
    theLoadingVm = vm;
}

JNIEnv* environment(JavaVM* vm)
{
    if (!vm)
        return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, kVersion);
    if (status == JNI_EDETACHED)
        status = vm->AttachCurrentThread(&env, nullptr);
    return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

jclass findClass(JNIEnv* env, const char* name)
{
    const jclass found = env->FindClass(name);
    return clearException(env) ? nullptr : found;
}

// NewStringUTF takes only well-formed modified UTF-8, which text cut by bytes or with emoji is not.
jstring toJava(JNIEnv* env, std::string_view text)
{
    std::vector<jchar> units;
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t point = takeCodePoint(text);
        if (point < kFirstSupplementary) {
            units.push_back(point);
        } else {
            units.push_back(0xD800 | (point - kFirstSupplementary) >> 10);
            units.push_back(0xDC00 | (point & 0x3FF));
        }
    }
    const jstring made = env->NewString(units.data(), units.size());
    return clearException(env) ? nullptr : made;
}

std::string toNative(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return {};
    const char* characters = env->GetStringUTFChars(text, nullptr);
    if (!characters) {
        clearException(env);
        return {};
    }
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

LocalFrame::LocalFrame(JNIEnv* env)
{
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK)
        m_env = env;
    else
        clearException(env);
}

LocalFrame::~LocalFrame()
{
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

template <class Result>
std::optional<Result> invoke(JNIEnv* env, jclass owner, const char* name, const std::string& signature,
                             const jvalue* arguments)
{
    const jmethodID method = env->GetStaticMethodID(owner, name, signature.c_str());
    if (clearException(env) || !method)
        return std::nullopt;

    Result result{};
    if constexpr (std::is_same_v<Result, Void>) {
        env->CallStaticVoidMethodA(owner, method, arguments);
    } else if constexpr (std::is_same_v<Result, bool>) {
        result = env->CallStaticBooleanMethodA(owner, method, arguments);
    } else if constexpr (std::is_same_v<Result, int>) {
        result = env->CallStaticIntMethodA(owner, method, arguments);
    } else if constexpr (std::is_same_v<Result, int64_t>) {
        result = env->CallStaticLongMethodA(owner, method, arguments);
    } else if constexpr (std::is_same_v<Result, float>) {
        result = env->CallStaticFloatMethodA(owner, method, arguments);
    } else {
        const jobject text = env->CallStaticObjectMethodA(owner, method, arguments);
        if (!env->ExceptionCheck())
            result = toNative(env, static_cast<jstring>(text));
    }
    if (clearException(env))
        return std::nullopt;
    return result;
}

template std::optional<Void> invoke(JNIEnv*, jclass, const char*, const std::string&, const jvalue*);
template std::optional<bool> invoke(JNIEnv*, jclass, const char*, const std::string&, const jvalue*);
template std::optional<int> invoke(JNIEnv*, jclass, const char*, const std::string&, const jvalue*);
template std::optional<int64_t> invoke(JNIEnv*, jclass, const char*, const std::string&, const jvalue*);
template std::optional<float> invoke(JNIEnv*, jclass, const char*, const std::string&, const jvalue*);
template std::optional<std::string> invoke(JNIEnv*, jclass, const char*, const std::string&, const jvalue*);

} // namespace jni
