/*
 * Turns SDL's queue of events into the few the host's loop understands. nextWindowEvent pulls
 * events one at a time and hands each to the translate overload for its kind, until one has a
 * meaning. A mouse event also writes its position through the caller's Point; other events leave
 * that Point as it was. Nothing is kept between calls.
 */
#include "native/WindowEvents.h"

#include "engine/gfx/GlSurface.h"

#include <SDL.h>

using namespace engine;

namespace {

// The mouse is reported in screen units, which on a dense display are larger than pixels.
Point toPixels(const GlSurface& surface, int x, int y)
{
    // The sizes start at 1 so that the divisions hold even if SDL writes nothing. A surface 960
    // pixels wide in a window 480 units wide turns x = 100 into 200.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(surface.window(), &width, &height);
    return {float(x) * surface.width() / width, float(y) * surface.height() / height};
}

WindowEvent translate(const SDL_KeyboardEvent& key)
{
    // A held key sends further key-downs; without this, holding Esc would go back again and again.
    if (key.repeat)
        return WindowEvent::None;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE: return WindowEvent::Back;
    case SDLK_APPLICATION:
    case SDLK_MENU: return WindowEvent::Menu;
    default: return WindowEvent::None;
    }
}

WindowEvent translate(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimised;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::Returned;
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::Resized;
    case SDL_WINDOWEVENT_EXPOSED: return WindowEvent::Exposed;
    default: return WindowEvent::None;
    }
}

WindowEvent translate(const SDL_Event& event, const GlSurface& surface, Point& mouse)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return WindowEvent::None;
        mouse = toPixels(surface, event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::MouseDown : WindowEvent::MouseUp;
    case SDL_MOUSEMOTION:
        // The state is the set of buttons held during the motion, so a mouse moving without its
        // left button down gives no event.
        if (!(event.motion.state & SDL_BUTTON_LMASK))
            return WindowEvent::None;
        mouse = toPixels(surface, event.motion.x, event.motion.y);
        return WindowEvent::MouseMove;
    case SDL_KEYDOWN: return translate(event.key);
    case SDL_WINDOWEVENT: return translate(event.window);
    case SDL_QUIT: return WindowEvent::Close;
    default: return WindowEvent::None;
    }
}

} // namespace

WindowEvent nextWindowEvent(const GlSurface& surface, Point& mouse)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // None from translate means skip and go on; None from this function means the queue is
        // empty.
        if (const WindowEvent known = translate(event, surface, mouse); known != WindowEvent::None)
            return known;
    }
    return WindowEvent::None;
}
