// Sanitizer builds: the leak check runs once the test's main has returned and its objects are gone, but before
// the shared libraries are torn down. Qt deletes the key of its per-thread data when its library ends, and a
// thread still ending at that moment (QtTest's watchdog, told to stop as the last test function ended) then
// never releases its data; a check after the teardown would report that data as leaked although the thread
// object was deleted. Objects of the program that nothing references are found here as they would be later.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace {

// Destroyed with the executable's own static objects, which end before the libraries' teardown begins.
struct LeakCheckBeforeTeardown {
    ~LeakCheckBeforeTeardown() { __lsan_do_leak_check(); }
} g_leakCheck;

} // namespace
#endif
