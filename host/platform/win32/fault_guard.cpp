#include "platform/fault_guard.h"

#include <windows.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/call_watch.h"
#include "platform/exception_text.h"
#include "platform/win32/quit_thread.h"

namespace platform {
namespace {

// Where a guard goes on from. The compiler's own setjmp and longjmp keep and
// restore only the frame and the instruction, which takes next to no stack,
// so a fault can leave even an exhausted stack; the exception handlers
// registered since (in FS:[0], by module code that uses them) are dropped by
// putting back the list head the guard found.
struct Landing {
    void* frame[5];
    void* handlers;
};

void* exception_handlers() {
    void* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

void set_exception_handlers(void* head) { asm volatile("movl %0, %%fs:0" ::"r"(head) : "memory"); }

// The host makes every guarded call on one thread.
Landing* innermost = nullptr;
char description[128];
uintptr_t fault_address = 0;
Fault::Kind fault_kind = Fault::Kind::fault;

const char* exception_text(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_IN_PAGE_ERROR: return "in-page error";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
    case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
    case EXCEPTION_DATATYPE_MISALIGNMENT: return "misaligned data";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "array bounds exceeded";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    case EXCEPTION_BREAKPOINT: return "breakpoint";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "arithmetic fault (integer division by zero)";
    case EXCEPTION_INT_OVERFLOW: return "arithmetic fault (integer overflow)";
    case EXCEPTION_FLT_DIVIDE_BY_ZERO: return "arithmetic fault (float division by zero)";
    case EXCEPTION_FLT_INVALID_OPERATION: return "arithmetic fault (invalid float operation)";
    case EXCEPTION_FLT_OVERFLOW: return "arithmetic fault (float overflow)";
    case EXCEPTION_FLT_UNDERFLOW: return "arithmetic fault (float underflow)";
    case EXCEPTION_FLT_INEXACT_RESULT: return "arithmetic fault (inexact float result)";
    case EXCEPTION_FLT_DENORMAL_OPERAND: return "arithmetic fault (denormal float operand)";
    case EXCEPTION_FLT_STACK_CHECK: return "arithmetic fault (x87 register stack overflow)";
    case STATUS_FLOAT_MULTIPLE_FAULTS:
    case STATUS_FLOAT_MULTIPLE_TRAPS: return "arithmetic fault (SSE)";
    }
    return nullptr;
}

[[noreturn]] void leave_to_guard(Fault::Kind kind) {
    fault_kind = kind;
    __builtin_longjmp(innermost->frame, 1);
}

// What the handler saw, put into words by the guard once it has the stack back.
struct Caught {
    DWORD code = 0;
    uintptr_t at = 0;       // the instruction, or for a bad access the data address
    bool access = false;    // a bad access, `writing` or reading `at`
    bool writing = false;
} caught;

// Runs on what is left of the faulting thread's stack, which after a stack
// overflow is little: it only notes what happened and leaves.
LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (innermost == nullptr || exception_text(record.ExceptionCode) == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    caught.code = record.ExceptionCode;
    caught.access = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2;
    caught.writing = caught.access && record.ExceptionInformation[0] == 1;
    caught.at = caught.access ? static_cast<uintptr_t>(record.ExceptionInformation[1])
                              : reinterpret_cast<uintptr_t>(record.ExceptionAddress);
    leave_to_guard(Fault::Kind::fault);
}

void describe_caught(DWORD code) {
    const char* text = exception_text(code);
    fault_address = caught.access ? caught.at : 0;
    if (caught.access)
        std::snprintf(description, sizeof description, "%s %s 0x%lx", text, caught.writing ? "writing" : "reading",
                      static_cast<unsigned long>(caught.at));
    else
        std::snprintf(description, sizeof description, "%s at 0x%lx", text, static_cast<unsigned long>(caught.at));
}

// The stack kept below the guard page for handling an overflow: without it
// (the default for the main thread under wine) the overflow's exception
// record may not fit in what is left, and the process ends unreported.
constexpr ULONG kStackGuarantee = 16 * 1024;

void guarantee_stack_for_overflow() {
    using SetGuarantee = BOOL(WINAPI*)(PULONG);
    auto set = reinterpret_cast<SetGuarantee>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetThreadStackGuarantee")));
    ULONG size = kStackGuarantee;
    if (set != nullptr) set(&size);
}

// After an overflow the stack has no guard page left, and the next overflow
// would end the process unreported: a guard page goes back just above the
// space kept for handling an overflow (what the C runtime's _resetstkoflw
// does), now that the guard's frame has the stack back.
void rearm_stack_guard() {
    const size_t page = [] {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return static_cast<size_t>(info.dwPageSize);
    }();
    MEMORY_BASIC_INFORMATION region;
    char here = 0;
    if (VirtualQuery(&here, &region, sizeof region) == 0) return;
    char* base = static_cast<char*>(region.AllocationBase);
    // The lowest committed page of the stack.
    char* lowest = base;
    for (;;) {
        if (VirtualQuery(lowest, &region, sizeof region) == 0) return;
        if (region.State == MEM_COMMIT) break;
        lowest = static_cast<char*>(region.BaseAddress) + region.RegionSize;
        if (lowest >= &here) return;
    }
    char* guard = std::max(lowest, base + page + kStackGuarantee);
    if (guard + page >= &here) return;
    if (VirtualQuery(guard, &region, sizeof region) == 0 || (region.Protect & PAGE_GUARD)) return;
    DWORD before;
    VirtualProtect(guard, page, PAGE_READWRITE | PAGE_GUARD, &before);
}

// An abort (an assert left in a gauge, or a module's C++ runtime ending on an
// exception it could not hand on) raises SIGABRT in the C runtime the host
// shares with the modules.
void on_abort(int) {
    std::signal(SIGABRT, on_abort); // the runtime resets it before calling
    if (innermost == nullptr) return; // the runtime ends the process
    std::snprintf(description, sizeof description, "abort");
    fault_address = 0;
    leave_to_guard(Fault::Kind::fault);
}

std::terminate_handler previous_terminate = nullptr;

// A C++ exception of the host's runtime that no handler takes (thrown through
// module code without unwind tables): terminate runs where it was thrown.
[[noreturn]] void on_terminate() {
    if (innermost == nullptr) {
        previous_terminate();
        std::abort();
    }
    std::snprintf(description, sizeof description, "%s", current_exception_text().c_str());
    fault_address = 0;
    leave_to_guard(Fault::Kind::exception);
}

// ---- the time limit ----

DWORD guarded_thread_id = 0;
HANDLE guarded_thread = nullptr;
// What wakes the watchdog before its next look (wake_watchdog). A condition
// variable rather than an event: under wine a wait on an event is a request
// to its server and its reply, two wake-ups at each of the watchdog's four
// looks a second while no call runs; this one is a futex of the process's own.
SRWLOCK watchdog_lock = SRWLOCK_INIT;
CONDITION_VARIABLE watchdog_wake = CONDITION_VARIABLE_INIT;
bool watchdog_woken = false; // under watchdog_lock

// Where a stopped thread is sent: as if the call had faulted there.
void leave_stopped_call() {
    const char* why = watched_call.stop_reason.load();
    std::snprintf(description, sizeof description, "%s", why != nullptr ? why : "");
    fault_address = 0;
    leave_to_guard(why != nullptr ? Fault::Kind::stopped : Fault::Kind::time_limit);
}

// The stuck thread is suspended and, if it is still in the same call and in
// module code, sent on to leave_stopped_call with its stack pointer a little
// below where it stood.
void stop_thread(uint64_t call) {
    if (SuspendThread(guarded_thread) == static_cast<DWORD>(-1)) return;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(guarded_thread, &context) && watched_call.running.load() == call &&
        module_code_running.load(std::memory_order_relaxed)) {
        DWORD stack = (context.Esp - 256) & ~DWORD{15};
        stack -= sizeof(DWORD);
        *reinterpret_cast<DWORD*>(stack) = context.Eip; // a return address, for a debugger's walk
        context.Esp = stack;
        context.Eip = reinterpret_cast<DWORD>(&leave_stopped_call);
        SetThreadContext(guarded_thread, &context);
    }
    ResumeThread(guarded_thread);
}

DWORD WINAPI watch(void* started) {
    SetEvent(static_cast<HANDLE>(started));
    CallWatch watch;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (;;) {
        double limit = watched_call.limit.load();
        uint64_t running = watched_call.running.load(std::memory_order_relaxed);
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        bool overdue = watch.overdue(running, static_cast<double>(now.QuadPart) / frequency.QuadPart, limit);
        bool stopping = overdue || (watched_call.stop_reason.load() != nullptr && running != 0);
        if (stopping) stop_thread(running);
        AcquireSRWLockExclusive(&watchdog_lock);
        if (!watchdog_woken)
            SleepConditionVariableSRW(&watchdog_wake, &watchdog_lock,
                                      static_cast<DWORD>(CallWatch::tick(limit, stopping) * 1000), 0);
        watchdog_woken = false;
        ReleaseSRWLockExclusive(&watchdog_lock);
    }
}

// Once: the handlers and the watchdog, started before any module is loaded
// (a library entry that faults leaves the loader's lock held, and a thread
// started after that would never run).
void install_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AddVectoredExceptionHandler(1, on_exception);
    guarantee_stack_for_overflow();
    std::signal(SIGABRT, on_abort);
    previous_terminate = std::set_terminate(on_terminate);
    guarded_thread_id = GetCurrentThreadId();
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &guarded_thread, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (HANDLE watchdog = CreateThread(nullptr, 64 * 1024, watch, started, 0, nullptr)) {
        WaitForSingleObject(started, INFINITE);
        CloseHandle(watchdog);
    }
    CloseHandle(started);
}

} // namespace

void wake_watchdog() {
    AcquireSRWLockExclusive(&watchdog_lock);
    watchdog_woken = true;
    ReleaseSRWLockExclusive(&watchdog_lock);
    WakeConditionVariable(&watchdog_wake);
}

void restart_call_time_limit() { watched_call.restart(GetCurrentThreadId() == guarded_thread_id); }

namespace {

// Runs on a thread of its own: stops a stuck call and asks the window
// system's loop to end, as closing the window does.
BOOL WINAPI on_console_signal(DWORD signal) {
    stop_module_code(signal == CTRL_C_EVENT ? "Ctrl+C" : signal == CTRL_BREAK_EVENT ? "Ctrl+Break" : "console closed");
    post_quit();
    return TRUE;
}

} // namespace

void stop_module_code_on_quit_signals() { SetConsoleCtrlHandler(on_console_signal, TRUE); }

bool run_catching_faults(void (*body)(void*), void* context, Fault& fault) {
    install_handlers();
    Landing here;
    here.handlers = exception_handlers();
    Landing* outer = innermost;
    bool watched = outer == nullptr && GetCurrentThreadId() == guarded_thread_id;
    if (__builtin_setjmp(here.frame) != 0) {
        set_exception_handlers(here.handlers);
        innermost = outer;
        watched_call.end(watched);
        if (DWORD code = std::exchange(caught.code, 0)) {
            if (code == EXCEPTION_STACK_OVERFLOW) rearm_stack_guard();
            describe_caught(code);
        }
        fault = {fault_kind, description, fault_address};
        return false;
    }
    innermost = &here;
    watched_call.begin(watched);
    try {
        body(context);
    } catch (...) {
        innermost = outer;
        watched_call.end(watched);
        fault = {Fault::Kind::exception, current_exception_text(), 0};
        return false;
    }
    innermost = outer;
    watched_call.end(watched);
    return true;
}

} // namespace platform
