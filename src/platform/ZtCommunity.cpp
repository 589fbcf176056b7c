/*
 * Forwards community requests to static methods of the host's Java class through ZtLibCpp::call,
 * with a fixed default where a query gets no answer. Challenge and download answers come back
 * through ZtLibCpp's native entry points, which use the callbacks stored here. Each callback is
 * therefore stored before the host is asked.
 */
#include "platform/ZtCommunity.h"

#include "platform/ZtLibCpp.h"

void ZtCommunity::reportEmigrated(const std::string& text, int eventId, bool flag)
{
    ZtLibCpp::call("reportEmigrated", text, eventId, flag);
}

bool ZtCommunity::needsChallengeSystem()
{
    // Unlike the other two queries here, this one defaults to true when the host gives no answer.
    return ZtLibCpp::call<bool>("needsChallengeSystem").value_or(true);
}

void ZtCommunity::setChallengeDelegate(ChallengeHandler callback, void* user)
{
    m_challengeCallback = callback;
    m_challengeUser = user;
    ZtLibCpp::call("setChallengeDelegate");
}

void ZtCommunity::ChallengeCallback() const
{
    if (m_challengeCallback)
        m_challengeCallback(m_challengeUser);
}

void ZtCommunity::submitChallengeScore(long score)
{
    // A C++ long has 32 bits on 32-bit Android while a Java long has 64, so the score is widened
    // to match.
    ZtLibCpp::call("submitChallengeScore", int64_t{score});
}

void ZtCommunity::clearChallengeState()
{
    ZtLibCpp::call("clearChallengeState");
}

bool ZtCommunity::needsSubmitScoreOnExit()
{
    return ZtLibCpp::call<bool>("needsSubmitScoreOnExit").value_or(false);
}

void ZtCommunity::submitScore(const std::string& board, long score)
{
    ZtLibCpp::call("submitScore", board, int64_t{score});
}

bool ZtCommunity::needsAchievementSystem()
{
    return ZtLibCpp::call<bool>("needsAchievementSystem").value_or(false);
}

void ZtCommunity::openAchievement(const std::string& name)
{
    ZtLibCpp::call("openAchievement", name);
}

void ZtCommunity::downloadData(const std::string& key, ZtUserRecordCB* callback)
{
    m_downloadCallback = callback;
    ZtLibCpp::call("downloadData", key);
}

void ZtCommunity::uploadData(const std::map<std::string, std::string>& values)
{
    JNIEnv* env = ZtLibCpp::getJNIEnv();
    if (!env)
        return;
    // Frees the map, a local reference, on return, which is after the call below has used it.
    const jni::LocalFrame frame(env);
    if (const jobject map = getTreeMap(values, env))
        ZtLibCpp::call("uploadData", jni::TreeMap{map});
}

jobject ZtCommunity::getTreeMap(const std::map<std::string, std::string>& values, JNIEnv* env)
{
    const jclass mapClass = env ? jni::findClass(env, "java/util/TreeMap") : nullptr;
    if (!mapClass)
        return nullptr;
    const jmethodID construct = env->GetMethodID(mapClass, "<init>", "()V");
    const jmethodID put =
        env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject map = env->NewObject(mapClass, construct);
    env->DeleteLocalRef(mapClass);
    if (jni::clearException(env))
        return nullptr;

    for (const auto& [key, value] : values) {
        // One frame per entry frees its key, its value and the result of put, so a large map
        // cannot fill the local reference table.
        const jni::LocalFrame frame(env);
        env->CallObjectMethod(map, put, jni::toJava(env, key), jni::toJava(env, value));
        // Most JNI calls are not allowed while an exception is pending, so it is cleared and the
        // partly filled map is given up.
        if (jni::clearException(env))
            return nullptr;
    }
    return map;
}
