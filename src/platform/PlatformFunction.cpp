#include "platform/PlatformFunction.h"

#include "engine/core/Log.h"
#include "engine/gfx/Font.h"
#include "engine/io/Files.h"
#include "platform/Jni.h"
#include "services/util/XTool.h"

using namespace engine;

namespace {

constexpr float kProbeFontSize = 4;

void logStep(const char* operation, const char* what)
{
    logLine("PlatformFunction: %s: %s", operation, what);
}

JNIEnv* attach(const char* operation)
{
    JNIEnv* env = jni::environment(jni::loadingVm());
    if (!env)
        logStep(operation, "AttachCurrentThread() failed");
    return env;
}

} // namespace

PlatformFunction::PlatformFunction()
{
    logLine("PlatformFunction: create PlatformFunction");
    JNIEnv* env = attach(__func__);
    if (!env)
        return;
    const jni::LocalFrame frame(env);
    const jclass found = jni::findClass(env, "com/halvorn/vantor/JNIFunc");
    logLine("PlatformFunction: create class");
    if (found)
        m_class = static_cast<jclass>(env->NewGlobalRef(found));
}

PlatformFunction::~PlatformFunction()
{
    JNIEnv* env = attach(__func__);
    if (env && m_class)
        env->DeleteGlobalRef(m_class);
}

template <class Result, class... Args>
std::optional<Result> PlatformFunction::call(const char* operation, const char* method,
                                             const Args&... arguments)
{
    JNIEnv* env = attach(operation);
    if (!env)
        return std::nullopt;
    if (!m_class) {
        logStep(operation, "FindClass() Error...");
        return std::nullopt;
    }
    std::optional<Result> result = jni::callStatic<Result>(env, m_class, method, arguments...);
    if (!result)
        logStep(operation, "GetMethodID() Error...");
    return result;
}

const char* PlatformFunction::keep(std::optional<std::string> answer)
{
    if (!answer)
        return nullptr;
    m_resultText = std::move(*answer);
    return m_resultText.c_str();
}

int64_t PlatformFunction::getTotalMemory()
{
    return call<int64_t>(__func__, "getTotalMemory").value_or(-1);
}

int64_t PlatformFunction::getLeftMemory()
{
    return call<int64_t>(__func__, "getAvailMemory").value_or(0);
}

const char* PlatformFunction::getCpuData()
{
    return keep(call<std::string>(__func__, "getCpuData"));
}

const char* PlatformFunction::getDeviceSystemInfo()
{
    return keep(call<std::string>(__func__, "getDeviceSystemInfo"));
}

const char* PlatformFunction::getDevicePlatform()
{
    return keep(call<std::string>(__func__, "getDeviceName"));
}

const char* PlatformFunction::getDeviceResolution()
{
    return keep(call<std::string>(__func__, "getDeviceResolution"));
}

float PlatformFunction::getTextWidth(const char* text, const char*, float size)
{
    return call<float>(__func__, "getTextWidth", orEmpty(text), size).value_or(0);
}

float PlatformFunction::getTextHeight(const char* text, const char*, float size)
{
    return call<float>(__func__, "getTextHeight", orEmpty(text), size).value_or(0);
}

bool PlatformFunction::isUtfValid(const std::string& text)
{
    const Size drawn = Font::measure(text, kProbeFontSize);
    return drawn.width * drawn.height > 0;
}

void PlatformFunction::showAlert(const std::string& title, const std::string& text)
{
    call<jni::Void>(__func__, "showAlert", title, text);
}

const char* PlatformFunction::getApplicationIdentifier()
{
    if (m_applicationIdentifier.empty())
        m_applicationIdentifier = call<std::string>(__func__, "getPackageName").value_or("");
    return m_applicationIdentifier.c_str();
}

int PlatformFunction::getCpuFeatures()
{
#if defined(__ARM_ARCH) && __ARM_ARCH >= 7
    logStep(__func__, "this is a arm cpu!");
    logStep(__func__, "this is a arm-v7a cpu!");
    return kCpuArmV7;
#elif defined(__ARM_ARCH)
    logStep(__func__, "this is a arm cpu!");
    return kCpuArm;
#else
    logStep(__func__, "this is not a arm cpu!");
    return kCpuOther;
#endif
}

const char* PlatformFunction::getDeviceSystemVersion()
{
    return keep(call<std::string>(__func__, "getDeviceSystemVersion"));
}

int PlatformFunction::getNetworkState()
{
    return call<int>(__func__, "getNetworkState").value_or(0);
}

const char* PlatformFunction::getNetworkStateName()
{
    return keep(call<std::string>(__func__, "getNetworkStateName"));
}

std::string PlatformFunction::checkCarrier()
{
    return call<std::string>(__func__, "getOperator").value_or("");
}

void PlatformFunction::restartApp()
{
    call<jni::Void>(__func__, "restartApp");
}

void PlatformFunction::registerPushWithAccount(const char* account)
{
    call<jni::Void>(__func__, "registerPushWithAccount", orEmpty(account));
}

void PlatformFunction::openUrl(const std::string& url)
{
    call<jni::Void>(__func__, "openUrl", url);
}

void PlatformFunction::createDirForFile(const char* path)
{
    call<jni::Void>(__func__, "createDirForFile", orEmpty(path));
}

void PlatformFunction::deleteFile(const char* path)
{
    call<jni::Void>(__func__, "deleteFileOnExist", orEmpty(path));
}

void PlatformFunction::removeDir(const char* path)
{
    call<jni::Void>(__func__, "removeDir", orEmpty(path));
}

const char* PlatformFunction::getFileMD5(const char* path)
{
    return keep(call<std::string>(__func__, "getFileMD5", orEmpty(path)));
}

std::string PlatformFunction::list(const char* dir)
{
    const std::string folder = XTool::trim(orEmpty(dir));
    const std::optional<std::string> names = call<std::string>(__func__, "list", folder);
    if (names == "")
        XTool::logError("[PlatformFunction] list file error! could not open dir: %s", folder.c_str());
    return names.value_or("");
}

std::string PlatformFunction::copyGameScreenPic(const char* from, const char* to)
{
    const std::string source = XTool::trim(orEmpty(from));
    const std::optional<std::string> copy =
        call<std::string>(__func__, "CopyGameScreenPic", source, XTool::trim(orEmpty(to)));
    if (copy == "")
        XTool::logError("[PlatformFunction] CopyGameScreenPic error! could not copy pic: %s", source.c_str());
    return copy.value_or("");
}

bool PlatformFunction::converGifToJpg(const char* path)
{
    const std::string gif = orEmpty(path);
    logLine("[PlatformFunction] converGifToJpg start");
    if (!call<jni::Void>(__func__, "converGifToJpg", gif))
        return false;
    const std::optional<Bytes> jpeg = Files::read(gif.substr(0, gif.rfind('.')) + ".jpg");
    logLine("[PlatformFunction] converGifToJpg len:%ld", jpeg ? static_cast<long>(jpeg->size()) : 0L);
    return true;
}

void PlatformFunction::detachCurrentThread()
{
    JavaVM* vm = jni::loadingVm();
    if (!vm || vm->DetachCurrentThread() != JNI_OK)
        logStep(__func__, "DetachCurrentThread() failed");
}
