#pragma once

// Ends a process that may hold a Java VM and the game's singletons, neither of which is made to be torn
// down. Output is flushed, and a sanitized build checks for leaks first.
[[noreturn]] void endProcess(int status);
