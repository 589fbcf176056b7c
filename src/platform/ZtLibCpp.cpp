/*
 * Serves both directions of the link to the host: it finds the JNI environment and the Java class
 * for outgoing calls, and receives the host's answers in the exported functions. The exported
 * init() must run first, as it stores the JavaVM that getJNIEnv() works from. The answers run on
 * the host's calling thread and go straight to the callbacks kept in pay and commnuity.
 */
#include "platform/ZtLibCpp.h"

JNIEnv* ZtLibCpp::getJNIEnv()
{
    return jni::environment(m_jvm);
}

jclass ZtLibCpp::getZtLibCpp()
{
    JNIEnv* env = getJNIEnv();
    return env ? jni::findClass(env, "com/orvane/lib/cpp/ZtLibCpp") : nullptr;
}

std::string ZtLibCpp::jstring2string(jstring text)
{
    return jni::toNative(getJNIEnv(), text);
}

extern "C" {

// The exported names spell out the Java package, class and method, so a rename on one side must be
// matched on the other.
JNIEXPORT jboolean JNICALL Java_com_orvane_lib_cpp_ZtLibCpp_init(JNIEnv* env, jclass)
{
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK)
        return JNI_FALSE;
    ZtLibCpp::setJavaVM(vm);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_orvane_lib_cpp_ZtLibCpp_onPayResult(JNIEnv*, jclass, jint result,
                                                                    jint payPoint)
{
    ZtLibCpp::pay.payCallback(result, payPoint);
}

JNIEXPORT void JNICALL Java_com_orvane_lib_cpp_ZtLibCpp_onChallenge(JNIEnv*, jclass)
{
    ZtLibCpp::commnuity.ChallengeCallback();
}

JNIEXPORT void JNICALL Java_com_orvane_lib_cpp_ZtLibCpp_onDownloadDataSuccess(JNIEnv*, jclass, jstring text)
{
    // Null until a download has been requested with a callback; the answer is then ignored.
    if (ZtUserRecordCB* callback = ZtLibCpp::commnuity.getDownloadCallback())
        callback->onDownloadSuccess(ZtLibCpp::jstring2string(text));
}

JNIEXPORT void JNICALL Java_com_orvane_lib_cpp_ZtLibCpp_onDownloadDataFailed(JNIEnv*, jclass, jstring text)
{
    if (ZtUserRecordCB* callback = ZtLibCpp::commnuity.getDownloadCallback())
        callback->onDownloadFailed(ZtLibCpp::jstring2string(text));
}

} // extern "C"
