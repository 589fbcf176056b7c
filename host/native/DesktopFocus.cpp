#include "native/DesktopFocus.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

bool isFocusElsewhere(SDL_Window* window)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = system.info.x11.display;
    ::Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // Without a window manager the focus falls back on the root, or follows the pointer.
    if (focus == None || focus == PointerRoot || focus == DefaultRootWindow(display))
        return false;
    return focus != system.info.x11.window;
}
