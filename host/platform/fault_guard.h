// Catching what goes wrong in code the host calls into (a module's start-up
// code, init and deinit, a gauge's routine, callback or mouse handler): a
// hardware fault (a bad memory access, an illegal instruction, an arithmetic
// fault, a breakpoint, a stack overflow), an abort, a C++ exception thrown out
// of it, and a call that does not return within the time limit. The call is
// abandoned where it stood and the host goes on from the guard, to report it
// and carry on. What the abandoned code left half done stays so.
//
// One interface, one implementation per platform: signal handlers on an
// alternate stack and a watchdog thread that signals the stuck thread (posix);
// a vectored exception handler and a watchdog thread that redirects the stuck
// thread to the guard (win32).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

struct Fault {
    enum class Kind {
        fault,      // what: "segmentation fault at 0x10", "abort", "stack overflow at 0x7ffc..."
        exception,  // what: "a C++ exception (std::runtime_error: ...)"
        time_limit, // the call did not return within call_time_limit() seconds
        stopped,    // stop_module_code() ended it; what: why
    };
    Kind kind = Kind::fault;
    std::string what;
    // The data address a bad memory access touched, else 0.
    uintptr_t address = 0;
};

// Runs body(context) and returns true, or returns false with `fault` set. Guards
// nest: a fault ends the innermost. Not for code that must unwind: nothing
// between the guard and the fault is cleaned up.
bool run_catching_faults(void (*body)(void* context), void* context, Fault& fault);

// How long one outermost guarded call may run, in seconds; 0 for no limit.
// One second unless set. Set it before the first guarded call.
void set_call_time_limit(double seconds);
double call_time_limit();

// From the guarded thread inside an outermost guarded call: the call's time
// starts again, as for a call of its own. A guard that holds several calls
// into module code (a gauge's update, generate and draw) gives each the
// whole limit.
void restart_call_time_limit();

// Whether the guarded thread runs module code now, as opposed to host code
// that module code called (a host service). Only module code is stopped when
// its time is up: host code is never abandoned halfway. The host's call path
// keeps it (core/module_call.h).
inline std::atomic<bool> module_code_running{false};

// From a signal handler or another thread, when the session is to end: from
// now on a guarded call that the watchdog finds running (the one running now,
// or one that starts later and does not return at once) is ended as soon as
// it is in module code, as Kind::stopped with `why` (a literal).
void stop_module_code(const char* why);

// From now on SIGINT and SIGTERM (on Windows Ctrl+C, Ctrl+Break and the
// console closing) also stop a guarded call that is stuck, after whatever
// handled them before (the window system's quit) has had them: the session
// then ends as after a fault, with what it keeps written. Call it once the
// window system is open.
void stop_module_code_on_quit_signals();

} // namespace platform
