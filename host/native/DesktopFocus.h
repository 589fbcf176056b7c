#pragma once

struct SDL_Window;

// Whether the desktop has handed the keyboard to another program's window. SDL reports only what its own
// window gains and loses, so when one of the host's dialogs closes it cannot tell whether the window
// manager gave the focus back to the game or to something else. False where that cannot be known: with no
// window manager, or off X11.
bool isFocusElsewhere(SDL_Window* window);
