/*
 * Forwards the host's native calls to the engine: start and resize, frames, touches, keys, and
 * moves to the background and back. Apart from the launch in init, the functions hold no game
 * logic and pass their arguments on to the engine's shared objects.
 */
#include "app/AppDelegate.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"
#include "gamedata/client/HeronData.h"
#include "platform/Jni.h"
#include "services/Common.h"

// What the host's class heron.host.Renderer calls, always on the GL thread.

using namespace engine;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    // The VM calls JNI_OnLoad while it loads the library, before any other function here can be
    // reached, so the VM is known to all of them.
    jni::setLoadingVm(vm);
    return jni::kVersion;
}

// Java finds these functions by names that spell package, class and method. Renaming only one side
// makes the call fail with an UnsatisfiedLinkError. The result is null on success, or else a
// message for the host.
JNIEXPORT jstring JNICALL Java_heron_host_Renderer_init(JNIEnv* env, jclass, jint width, jint height)
{
    // Set before the launch, so that the first scene is already built with the real frame size.
    View::instance().setFrameSize(Size(width, height));
    // AppDelegate::onLaunch() gives the director its view, so a missing view means that the game
    // has not been launched yet. Later calls only adopt the new size and announce the return.
    if (!Director::instance().view()) {
        // Static, because the application object must outlive this call: later background and
        // foreground calls go to it.
        static AppDelegate application;
        if (!application.run()) {
            const std::string table = Files::fullPath(HeronData::sharedData()->unusableTable());
            return jni::toJava(env, "the game's table " + table + " is missing or damaged");
        }
    } else {
        Common::resize(width, height);
        Notifications::instance().post("event_come_to_foreground");
    }
    return nullptr;
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_render(JNIEnv*, jclass)
{
    Director::instance().runFrame();
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_redraw(JNIEnv*, jclass)
{
    Director::instance().drawScene();
}

JNIEXPORT jdouble JNICALL Java_heron_host_Renderer_frameInterval(JNIEnv*, jclass)
{
    // AppDelegate sets this to 1.0 / 60 at launch.
    return Director::instance().frameInterval();
}

JNIEXPORT jboolean JNICALL Java_heron_host_Renderer_hasEnded(JNIEnv*, jclass)
{
    return Director::instance().hasEnded();
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_touchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    Input::instance().injectTouch(TouchPhase::Began, id, {x, y});
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_touchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    Input::instance().injectTouch(TouchPhase::Moved, id, {x, y});
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_touchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    Input::instance().injectTouch(TouchPhase::Ended, id, {x, y});
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_backKey(JNIEnv*, jclass)
{
    Input::instance().injectKey(Key::Back);
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_menuKey(JNIEnv*, jclass)
{
    Input::instance().injectKey(Key::Menu);
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_enterBackground(JNIEnv*, jclass)
{
    // Without a current application there is nothing to notify, and the call does nothing.
    if (Application* application = Application::current())
        application->enterBackground();
}

JNIEXPORT void JNICALL Java_heron_host_Renderer_enterForeground(JNIEnv*, jclass)
{
    if (Application* application = Application::current())
        application->enterForeground();
}

} // extern "C"
