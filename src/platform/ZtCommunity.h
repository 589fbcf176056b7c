#pragma once

#include <jni.h>

#include <map>
#include <string>

// Receives the outcome of ZtCommunity::downloadData, on whichever thread the host delivers it.
class ZtUserRecordCB {
public:
    virtual void onDownloadSuccess(const std::string& text) = 0;
    virtual void onDownloadFailed(const std::string& reason) = 0;

protected:
    ~ZtUserRecordCB() = default;
};

// The host's community services, of which the game uses only the analytics channel.
// Reached as ZtLibCpp::commnuity.
class ZtCommunity {
public:
    using ChallengeHandler = void (*)(void* user);

    static void reportEmigrated(const std::string& text, int eventId, bool flag);

    // No screen uses these.
    static bool needsChallengeSystem();
    void setChallengeDelegate(ChallengeHandler callback, void* user);
    void ChallengeCallback() const;
    static void submitChallengeScore(long score);
    static void clearChallengeState();
    static bool needsSubmitScoreOnExit();
    static void submitScore(const std::string& board, long score);
    static bool needsAchievementSystem();
    static void openAchievement(const std::string& name);
    // The callback is not owned, and stays set until the next download.
    void downloadData(const std::string& key, ZtUserRecordCB* callback);
    ZtUserRecordCB* getDownloadCallback() const { return m_downloadCallback; }
    static void uploadData(const std::map<std::string, std::string>& values);
    // A local reference to a new java.util.TreeMap, or null.
    static jobject getTreeMap(const std::map<std::string, std::string>& values, JNIEnv* env);

private:
    void* m_challengeUser = nullptr;
    ChallengeHandler m_challengeCallback = nullptr;
    ZtUserRecordCB* m_downloadCallback = nullptr;
};
