#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class GlSurface;
}

// What the host's loop cares about. In the order of Window.Event in Window.java.
enum class WindowEvent {
    None,
    MouseDown,
    MouseMove,
    MouseUp,
    Back,
    Menu,
    FocusLost,
    Minimised,
    Returned,
    Resized,
    Exposed,
    Close
};

// Takes the next such event from the window's queue. For one of the mouse, whose left button is the
// finger, `mouse` is set to its position in pixels from the top left.
WindowEvent nextWindowEvent(const engine::GlSurface& surface, engine::Point& mouse);
