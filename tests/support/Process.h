#pragma once

// Ends a process that may hold a Java VM and the game's singletons, neither of which is made to be torn
// down. Output is flushed, and a sanitized build checks for leaks first.
[[noreturn]] void endProcess(int status);

// What this thread allocates while one of these lives is never reported as a leak.
class LeakAmnesty {
public:
    LeakAmnesty();
    LeakAmnesty(const LeakAmnesty&) = delete;
    LeakAmnesty& operator=(const LeakAmnesty&) = delete;
    ~LeakAmnesty();
};
