#pragma once

#include <cstdint>
#include <optional>
#include <string>

class _jclass;

// What only the device knows, asked of the host's Java class com.halvorn.vantor.JNIFunc. The one
// instance is XTool::getSharedPlatformFunction(). A query that returns `const char*` gives null on
// failure, and otherwise a text that the next such query overwrites: copy it at once, with orEmpty().
class PlatformFunction {
public:
    PlatformFunction();
    PlatformFunction(const PlatformFunction&) = delete;
    PlatformFunction& operator=(const PlatformFunction&) = delete;
    ~PlatformFunction();

    static std::string orEmpty(const char* answer) { return answer ? answer : ""; }

    // In bytes; -1 and 0 when unknown.
    int64_t getTotalMemory();
    int64_t getLeftMemory();
    // Comma-separated, ending in the clock in kHz and the number of cores.
    const char* getCpuData();
    const char* getDeviceSystemInfo();
    const char* getDevicePlatform();
    const char* getDeviceResolution();
    // In points. The host has one font, so its name is not passed on.
    float getTextWidth(const char* text, const char* font, float size);
    float getTextHeight(const char* text, const char* font, float size);
    bool isUtfValid(const std::string& text);
    // The platform's own alert. It does not wait for the player.
    void showAlert(const std::string& title, const std::string& text);

    // No screen uses these.
    const char* getApplicationIdentifier();
    const char* getApplicationVersion() { return "1.00.50"; }
    int getClientVersion() { return 10050; }
    enum Cpu : int { kCpuArm = 1, kCpuArmV7 = 2, kCpuOther = 3 };
    int getCpuFeatures();
    const char* getDeviceSystemVersion();
    int getNetworkState();
    const char* getNetworkStateName();
    std::string checkCarrier();
    void restartApp();
    void registerPushWithAccount(const char* account);
    void openUrl(const std::string& url);
    void createDirForFile(const char* path);
    void deleteFile(const char* path);
    void removeDir(const char* path);
    const char* getFileMD5(const char* path);
    std::string list(const char* dir);
    std::string copyGameScreenPic(const char* from, const char* to);
    bool converGifToJpg(const char* path);
    void detachCurrentThread();

private:
    // Calls a static method of the Java class; a failure is logged under the operation's name.
    template <class Result, class... Args>
    std::optional<Result> call(const char* operation, const char* method, const Args&... arguments);
    const char* keep(std::optional<std::string> answer);

    // A global reference; null when the host has no such class.
    _jclass* m_class = nullptr;
    std::string m_resultText;
    std::string m_applicationIdentifier;
};
