/*
 * Drives the game through static methods of its Java host. openHost prepares the folders,
 * environment and clock, starts a Java VM in this process and opens the window; launch then starts
 * the game in it. Input, frames and payments go through the java helper, which aborts the process
 * when a call fails, whereas a VM or host that does not load is reported as text. Each step
 * advances the simulated clock before it runs a frame.
 */
#include "support/GameDriver.h"

#include "engine/core/Clock.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "platform/Jni.h"
#include "support/Process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kRenderer = "heron/host/Renderer";
constexpr const char* kWindow = "heron/host/Window";
constexpr const char* kShell = "heron/testing/ScriptedShell";
constexpr int kFinger = 0;

// Filled in by startJava. A JNIEnv belongs to the thread that created the VM, so the driver must
// be used from that thread alone.
JNIEnv* theEnv = nullptr;

fs::path buildFolder()
{
    // Starts from the executable, so the jars and resources are found whatever the current folder
    // is.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool startJava()
{
    const std::string folder = buildFolder();
    const std::string classPath = "-Djava.class.path=" + folder + "/heron.jar:" + folder + "/heron-tests.jar";
    // Standard output is kept for reports.
    const char* flags[] = {classPath.c_str(),
                           "-XX:+UseSerialGC",
                           "-XX:TieredStopAtLevel=1",
                           "-Xmx64m",
                           "-Xrs",
                           "-XX:-UsePerfData",
                           "-Xcheck:jni",
                           "-XX:+DisplayVMOutputToStderr",
                           "-Dfile.encoding=UTF-8",
                           "-Djava.awt.headless=true"};
    std::vector<JavaVMOption> options;
    for (const char* flag : flags)
        options.push_back({const_cast<char*>(flag), nullptr});
    // The options only point at their strings, so classPath must live until the VM exists.
    // JNI_FALSE makes an option that the VM does not recognise an error.
    JavaVMInitArgs arguments{jni::kVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&theEnv), &arguments) == JNI_OK;
}

template <class Result = jni::Void, class... Args>
std::optional<Result> tryJava(const char* className, const char* method, const Args&... arguments)
{
    // This thread does not return to Java, which would release its local references, so each call
    // gets a frame that ends with it.
    const jni::LocalFrame frame(theEnv);
    const jclass owner = jni::findClass(theEnv, className);
    return owner ? jni::callStatic<Result>(theEnv, owner, method, arguments...) : std::nullopt;
}

template <class Result = jni::Void, class... Args>
Result java(const char* className, const char* method, const Args&... arguments)
{
    const std::optional<Result> result = tryJava<Result>(className, method, arguments...);
    if (!result) {
        std::fprintf(stderr, "%s.%s is missing or threw an exception\n", className, method);
        std::abort();
    }
    return *result;
}

bool loadHost(bool slowDevice)
{
    // The only pointers to what inflates the jars lie in the Java heap, where the leak check cannot see.
    const LeakAmnesty amnesty;
    // The order matters: without a VM there is no environment to call load with.
    return startJava() && tryJava(kShell, "load", buildFolder().string(), slowDevice);
}

void touch(const char* method, Point point)
{
    const Point pixel = View::instance().toWindow(point);
    java(kRenderer, method, kFinger, pixel.x, pixel.y);
}

Image drawnFrame()
{
    // Without this, the pixels would be those of an earlier drawing and not of the scene as it
    // stands.
    java(kRenderer, "redraw");
    return Renderer::instance().readFrame();
}

} // namespace

GameDriver::~GameDriver()
{
    // With no host loaded there may be no VM to call, so close is skipped.
    if (m_open)
        java(kWindow, "close");
    // Takes the error instead of an exception, which would end the program if it left a
    // destructor.
    std::error_code ignored;
    if (!m_temporarySaves.empty())
        fs::remove_all(m_temporarySaves, ignored);
}

std::string GameDriver::openHost(const Options& options)
{
    m_options = options;
    if (m_options.resources.empty())
        m_options.resources = buildFolder() / "resources";
    if (m_options.saves.empty()) {
        // mkdtemp replaces the six X's in place, so the string then holds the real name. Only a
        // folder made here is noted in m_temporarySaves; one that the caller gave is not deleted.
        std::string folder = fs::temp_directory_path() / "heron-saves-XXXXXX";
        if (!mkdtemp(folder.data()))
            return "cannot create " + folder;
        m_options.saves = m_temporarySaves = folder;
    }
    // The game's days begin at local midnight, which must not depend on where a run takes place.
    setenv("TZ", "UTC", true);
    // Both variables are set before the VM brings threads of its own that may read the
    // environment.
    setenv("LC_ALL", "C.UTF-8", true);
    // From seconds to milliseconds: the default becomes 1'750'000'000'000.
    Clock::simulate(options.epochSeconds * 1000);
    Director::instance().setDrawing(options.draw);

    if (!loadHost(options.slowDevice))
        return "cannot load the Java host from " + buildFolder().string();
    // Set before the window opens, so the destructor also closes a window whose opening reported
    // an error.
    m_open = true;
    return java<std::string>(kWindow, "open", fs::absolute(m_options.resources).string(),
                             fs::absolute(m_options.saves).string(), options.width, options.height, true);
}

std::string GameDriver::launch()
{
    return java<std::string>(kRenderer, "init", m_options.width, m_options.height);
}

void GameDriver::step(int frames)
{
    for (int i = 0; i < frames; ++i, ++m_frame) {
        // The clock moves first, so the frame sees its new time. m_frame rises only after the
        // frame has run.
        Clock::advance(Director::instance().frameInterval());
        runFrame();
    }
}

void GameDriver::runFrame()
{
    java(kRenderer, "render");
}

void GameDriver::moveClock(double seconds)
{
    // Rounded to whole milliseconds: 1.5 becomes 1500. A negative value moves the clock back.
    Clock::shiftWallClock(std::llround(seconds * 1000));
}

void GameDriver::touchDown(Point point)
{
    touch("touchBegan", point);
}

void GameDriver::touchMove(Point point)
{
    touch("touchMoved", point);
}

void GameDriver::touchUp(Point point)
{
    touch("touchEnded", point);
}

void GameDriver::tap(Point point)
{
    touchDown(point);
    step();
    touchUp(point);
    step();
}

void GameDriver::pressBack()
{
    java(kRenderer, "backKey");
}

void GameDriver::pressMenu()
{
    java(kRenderer, "menuKey");
}

void GameDriver::enterBackground()
{
    java(kRenderer, "enterBackground");
}

void GameDriver::enterForeground()
{
    java(kRenderer, "enterForeground");
}

void GameDriver::newSurface()
{
    java<bool>(kWindow, "recreateContext");
    // Runs init again with the same size, since a new GL context does not hold the objects of the
    // old one.
    launch();
}

void GameDriver::setDevice(int megabytes, int kilohertz, int cores)
{
    java(kShell, "setDevice", megabytes, kilohertz, cores);
}

void GameDriver::setPayments(Payments answer)
{
    m_payments = answer;
    // Sent as its position in the enum: Accept is 0, Decline 1, Hold 2. The Java side must use the
    // same order.
    java(kShell, "setPayments", static_cast<int>(answer));
}

bool GameDriver::releasePayment()
{
    return java<bool>(kShell, "release");
}

void GameDriver::answerPayment(int result, int payPoint)
{
    java(kShell, "answer", result, payPoint);
}

std::vector<std::string> GameDriver::takeHostCalls()
{
    // One call to a line; an empty text gives an empty list.
    std::istringstream lines(java<std::string>(kShell, "takeCalls"));
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}

bool GameDriver::shot(const std::string& pngFile)
{
    return drawnFrame().savePng(pngFile);
}

GameDriver::Pixel GameDriver::pixel(Point point)
{
    const Image frame = drawnFrame();
    const Point at = View::instance().toWindow(point);
    // A point on the far edge falls just outside the image: in a frame 480 wide, x = 480 is read
    // as 479.
    const Color color =
        frame.at(std::clamp<int>(at.x, 0, frame.width() - 1), std::clamp<int>(at.y, 0, frame.height() - 1));
    return {color.r, color.g, color.b};
}
