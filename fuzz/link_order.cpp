// Linked into the libFuzzer builds of the targets. libFuzzer's archive brings
// libstdc++ into the link ahead of the shared sanitizer runtime, and ASan's
// start-up check takes that for a bad link order. The runtime still starts
// first (its preinit step runs before any library's initializers) and
// libstdc++ replaces none of its functions, so the check is turned off.
extern "C" const char* __asan_default_options() { return "verify_asan_link_order=0"; }
