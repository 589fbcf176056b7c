#include "support/Process.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

extern "C" {

// The sanitizer's bookkeeping of thread-local storage misreads the VM's threads.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Suppressing all of libjvm.so would hide our own leaks, since the VM is on the stack of every frame.
const char* __lsan_default_suppressions()
{
    return "leak:os::malloc\nleak:os::strdup\nleak:os::realloc\nleak:libdbus-1.so\n";
}

// A driver that is unloaded takes with it the only pointers to what it allocated.
int dlclose(void*)
{
    return 0;
}

} // extern "C"

LeakAmnesty::LeakAmnesty()
{
    __lsan_disable();
}

LeakAmnesty::~LeakAmnesty()
{
    __lsan_enable();
}
#else
LeakAmnesty::LeakAmnesty() = default;
LeakAmnesty::~LeakAmnesty() = default;
#endif

void endProcess(int status)
{
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
