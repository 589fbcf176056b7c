#include "engine/audio/Audio.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/GlSurface.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "native/DesktopFocus.h"
#include "native/WindowEvents.h"
#include "platform/Jni.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <utility>

// The native methods of heron.host.Window.

using namespace engine;

namespace {

constexpr const char* kTitle = "苍鹭 Heron";
// A folder that any baked resources have.
constexpr const char* kResourceLandmark = "cfg";
constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 854;
// Of the screen's usable height; the rest is left for the window's frame.
constexpr float kScreenShare = 0.9f;
constexpr int kSmallestSide = 160;

// Owned, but deleted only by close(): a lost display ends the process, and a destructor run then would
// wait for the display for ever.
GlSurface* theSurface = nullptr;

// Left to itself SDL tries every driver it has, some of which complain aloud.
bool openDisplay()
{
    if (!SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Point sizeForScreen()
{
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return {kDesignWidth, kDesignHeight};
    const int height = std::min<int>(screen.h * kScreenShare, screen.w * kDesignHeight / kDesignWidth);
    return {height * kDesignWidth / kDesignHeight, height};
}

// The functions below give the empty text, or one line for the player.

std::string openFolders(const std::string& resources, const std::string& saves)
{
    std::error_code error;
    if (!std::filesystem::is_directory(resources + "/" + kResourceLandmark, error))
        return "the game's resources are not in " + resources + "; ./play bakes them";
    Files::setResourceRoot(resources);

    std::string problem;
    if (Settings::open(saves, problem))
        Files::setWritableFolder(saves);
    return problem;
}

std::string openSurface(SDL_Point size, GlSurface::Mode mode)
{
    std::string error;
    theSurface = GlSurface::open(kTitle, size.x, size.y, mode, error).release();
    return error;
}

std::string openWindow(SDL_Point size)
{
    // Else the desktop files the window under "java".
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "heron", false);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!openDisplay())
        return "no display to open a window on; is DISPLAY set?";
    const std::string problem = openSurface(size.x > 0 ? size : sizeForScreen(), GlSurface::Mode::Window);
    if (!problem.empty())
        return problem;

    SDL_SetWindowMinimumSize(theSurface->window(), kSmallestSide, kSmallestSide);
    // An input method would swallow Esc, and the game has nothing to type.
    SDL_StopTextInput();
    Audio::open();
    return {};
}

Size measure(JNIEnv* env, jstring text, float size)
{
    return Font::measure(jni::toNative(env, text), size);
}

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_heron_host_Window_open(JNIEnv* env, jclass, jstring resources, jstring saves,
                                                      jint width, jint height, jboolean hidden)
{
    std::string problem = openFolders(jni::toNative(env, resources), jni::toNative(env, saves));
    if (problem.empty() && !Font::isAvailable())
        problem = "no Chinese font is installed; the game needs Noto Sans CJK (package fonts-noto-cjk)";
    if (problem.empty())
        problem =
            hidden ? openSurface({width, height}, GlSurface::Mode::Offscreen) : openWindow({width, height});
    return problem.empty() ? nullptr : jni::toJava(env, problem);
}

JNIEXPORT void JNICALL Java_heron_host_Window_close(JNIEnv*, jclass)
{
    Settings::close();
    Audio::close();
    delete std::exchange(theSurface, nullptr);
}

JNIEXPORT void JNICALL Java_heron_host_Window_present(JNIEnv*, jclass)
{
    theSurface->present();
}

JNIEXPORT jboolean JNICALL Java_heron_host_Window_recreateContext(JNIEnv*, jclass)
{
    return theSurface->recreateContext();
}

JNIEXPORT jint JNICALL Java_heron_host_Window_width(JNIEnv*, jclass)
{
    return theSurface->width();
}

JNIEXPORT jint JNICALL Java_heron_host_Window_height(JNIEnv*, jclass)
{
    return theSurface->height();
}

JNIEXPORT jintArray JNICALL Java_heron_host_Window_bounds(JNIEnv* env, jclass)
{
    jint bounds[4] = {};
    SDL_GetWindowPosition(theSurface->window(), &bounds[0], &bounds[1]);
    SDL_GetWindowSize(theSurface->window(), &bounds[2], &bounds[3]);
    const jintArray array = env->NewIntArray(std::size(bounds));
    if (array)
        env->SetIntArrayRegion(array, 0, std::size(bounds), bounds);
    return array;
}

JNIEXPORT jboolean JNICALL Java_heron_host_Window_isFocusElsewhere(JNIEnv*, jclass)
{
    return isFocusElsewhere(theSurface->window());
}

JNIEXPORT jfloat JNICALL Java_heron_host_Window_textWidth(JNIEnv* env, jclass, jstring text, jfloat size)
{
    return measure(env, text, size).width;
}

JNIEXPORT jfloat JNICALL Java_heron_host_Window_textHeight(JNIEnv* env, jclass, jstring text, jfloat size)
{
    return measure(env, text, size).height;
}

JNIEXPORT jint JNICALL Java_heron_host_Window_poll(JNIEnv* env, jclass, jfloatArray position)
{
    Point mouse;
    const WindowEvent event = nextWindowEvent(*theSurface, mouse);
    const jfloat coordinates[] = {mouse.x, mouse.y};
    env->SetFloatArrayRegion(position, 0, std::size(coordinates), coordinates);
    return static_cast<jint>(event);
}

} // extern "C"
