#include "platform/fault_guard.h"

#include "platform/call_watch.h"
#include "platform/exception_text.h"

#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace platform {
namespace {

// The signals a fault raises, and the one the watchdog sends a stuck call.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT};
constexpr size_t kFaultSignalCount = sizeof kFaultSignals / sizeof kFaultSignals[0];
const int kStopSignal = SIGRTMIN + 3;

thread_local sigjmp_buf* innermost = nullptr;
thread_local char description[128];
thread_local uintptr_t fault_address = 0;
thread_local Fault::Kind fault_kind = Fault::Kind::fault;
// The thread's stack, lowest address first, to tell a stack overflow from
// another bad access.
thread_local uintptr_t stack_low = 0, stack_high = 0;
struct sigaction previous[kFaultSignalCount];

// ---- the description, built inside a signal handler: no allocation, no stdio ----

struct Writer {
    char* out = description;
    char* end = description + sizeof description - 1;
    Writer& text(const char* s) {
        while (*s && out < end) *out++ = *s++;
        *out = '\0';
        return *this;
    }
    Writer& hex(uintptr_t value) {
        char digits[2 * sizeof value];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value & 15];
            value >>= 4;
        } while (value != 0);
        text("0x");
        while (n > 0 && out < end) *out++ = digits[--n];
        *out = '\0';
        return *this;
    }
};

const char* arithmetic_kind(int code) {
    switch (code) {
    case FPE_INTDIV: return "integer division by zero";
    case FPE_INTOVF: return "integer overflow";
    case FPE_FLTDIV: return "float division by zero";
    case FPE_FLTOVF: return "float overflow";
    case FPE_FLTUND: return "float underflow";
    case FPE_FLTRES: return "inexact float result";
    case FPE_FLTINV: return "invalid float operation";
    case FPE_FLTSUB: return "subscript out of range";
    }
    return nullptr;
}

uintptr_t instruction_address(const void* context) {
    const auto& registers = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
#if defined(__x86_64__)
    return static_cast<uintptr_t>(registers[REG_RIP]);
#else
    return static_cast<uintptr_t>(registers[REG_EIP]);
#endif
}

// A bad access just below the stack's lowest address, within the guard gap
// the kernel keeps there (256 pages) or the page above it, is the stack
// running out.
bool overflows_stack(uintptr_t address) {
    constexpr uintptr_t kGuardGap = 256 * 4096, kPage = 4096;
    return stack_low != 0 && address + kGuardGap >= stack_low && address < stack_low + kPage;
}

void describe(int signal, const siginfo_t* info, const void* context) {
    Writer w;
    fault_address = 0;
    auto at_instruction = [&] { w.text(" at ").hex(instruction_address(context)); };
    switch (signal) {
    case SIGSEGV:
    case SIGBUS: {
        auto address = reinterpret_cast<uintptr_t>(info->si_addr);
        fault_address = address;
        if (signal == SIGSEGV && overflows_stack(address)) w.text("stack overflow");
        else w.text(signal == SIGSEGV ? "segmentation fault" : "bus error");
        w.text(" at ").hex(address);
        break;
    }
    case SIGILL: w.text("illegal instruction"), at_instruction(); break;
    case SIGFPE:
        w.text("arithmetic fault");
        if (const char* kind = arithmetic_kind(info->si_code)) w.text(" (").text(kind).text(")");
        at_instruction();
        break;
    // int3 leaves the instruction pointer after itself.
    case SIGTRAP: w.text("breakpoint at ").hex(instruction_address(context) - 1); break;
    case SIGABRT: w.text("abort"); break;
    }
}

void leave_to_guard(Fault::Kind kind) {
    fault_kind = kind;
    siglongjmp(*innermost, 1);
}

void on_fault(int signal, siginfo_t* info, void* context) {
    if (innermost == nullptr) {
        // Not ours: the handler there was before ours takes it, when the
        // faulting instruction runs again or, for a breakpoint or an abort
        // (which do not run again), raised afresh.
        for (size_t i = 0; i < kFaultSignalCount; ++i)
            if (kFaultSignals[i] == signal) sigaction(signal, &previous[i], nullptr);
        if (signal == SIGTRAP || signal == SIGABRT) raise(signal);
        return;
    }
    describe(signal, info, context);
    leave_to_guard(Fault::Kind::fault);
}

// ---- C++ exceptions ----

// The exception in flight, into the description. Outside a signal handler:
// allocating is fine here.
void describe_current_exception() {
    Writer().text(current_exception_text().c_str());
    fault_address = 0;
}

std::terminate_handler previous_terminate = nullptr;

// An exception that no handler takes (one thrown through code without unwind
// tables, such as the loader's): terminate runs where it was thrown.
[[noreturn]] void on_terminate() {
    if (innermost == nullptr) {
        previous_terminate();
        std::abort();
    }
    describe_current_exception();
    leave_to_guard(Fault::Kind::exception);
    std::abort(); // not reached
}

// ---- the time limit ----

// The call the watchdog asks to end (watched_call.stop_reason says why, null: its time is up).
std::atomic<uint64_t> call_to_stop{0};
pthread_t guarded_thread;
thread_local bool watched_thread = false; // the thread the watchdog watches
sem_t watchdog_wake;

void on_stop_signal(int, siginfo_t*, void*) {
    // Only the call it was meant for, and only while in module code: host
    // code a module called (a host service) is never abandoned halfway; the
    // watchdog tries again shortly.
    if (innermost == nullptr || watched_call.running.load(std::memory_order_relaxed) != call_to_stop.load() ||
        !module_code_running.load(std::memory_order_relaxed))
        return;
    const char* why = watched_call.stop_reason.load();
    Writer w;
    fault_address = 0;
    if (why != nullptr) w.text(why);
    leave_to_guard(why != nullptr ? Fault::Kind::stopped : Fault::Kind::time_limit);
}

double seconds_now() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Signals the stuck thread when its call is overdue (call_watch.h) or asked to stop.
void* watch(void*) {
    CallWatch watch;
    for (;;) {
        double limit = watched_call.limit.load();
        uint64_t running = watched_call.running.load(std::memory_order_relaxed);
        bool overdue = watch.overdue(running, seconds_now(), limit);
        bool stopping = overdue || (watched_call.stop_reason.load() != nullptr && running != 0);
        if (stopping) {
            call_to_stop.store(running);
            pthread_kill(guarded_thread, kStopSignal);
        }
        long nanoseconds = static_cast<long>(CallWatch::tick(limit, stopping) * 1e9);
        timespec until;
        clock_gettime(CLOCK_REALTIME, &until);
        nanoseconds += until.tv_nsec;
        until.tv_sec += nanoseconds / 1000000000;
        until.tv_nsec = nanoseconds % 1000000000;
        while (sem_timedwait(&watchdog_wake, &until) != 0 && errno == EINTR) {
        }
    }
    return nullptr;
}

// Once per process: the handlers and the watchdog, on the thread that makes
// the guarded calls. Once per thread: a stack of its own for the handlers, so
// that a call that overflowed its stack can still be reported, and the
// stack's bounds.
void install_handlers() {
    thread_local bool thread_ready = false;
    if (!thread_ready) {
        thread_ready = true;
        constexpr size_t kStackSize = 64 * 1024;
        thread_local std::unique_ptr<char[]> handler_stack(new char[kStackSize]); // the thread's for its whole life
        stack_t alternate{};
        alternate.ss_sp = handler_stack.get();
        alternate.ss_size = kStackSize;
        sigaltstack(&alternate, nullptr);
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
            void* low = nullptr;
            size_t size = 0;
            pthread_attr_getstack(&attributes, &low, &size);
            stack_low = reinterpret_cast<uintptr_t>(low);
            stack_high = stack_low + size;
            pthread_attr_destroy(&attributes);
        }
    }
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action{};
    action.sa_sigaction = on_fault;
    // No signal is blocked while a handler runs, so leaving it by a jump
    // leaves the signal mask as the guard found it.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kFaultSignalCount; ++i) sigaction(kFaultSignals[i], &action, &previous[i]);
    // The watchdog asks again while a stop is under way (leaving takes a
    // while under the sanitizers): the stop signal waits for the first to
    // end, and the guard takes it back once the call is left.
    action.sa_sigaction = on_stop_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigaddset(&action.sa_mask, kStopSignal);
    sigaction(kStopSignal, &action, nullptr);
    previous_terminate = std::set_terminate(on_terminate);

    guarded_thread = pthread_self();
    watched_thread = true;
    sem_init(&watchdog_wake, 0, 0);
    // The watchdog takes no signal meant for the process (SIGINT, SIGTERM):
    // those go to the threads that handle them.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    pthread_t watchdog;
    if (pthread_create(&watchdog, nullptr, watch, nullptr) == 0) pthread_detach(watchdog);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace

void wake_watchdog() { sem_post(&watchdog_wake); } // safe in a signal handler

void restart_call_time_limit() { watched_call.restart(watched_thread); }

namespace {

void unblock_stop_signal() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, kStopSignal);
    pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
}

struct sigaction quit_handlers[2];

// The handler that was there (the window system's quit) runs first: the stop
// that follows may leave the stuck call by a jump, which must not leave this
// handler before the quit is noted too. The stop signal is held off while the
// handler runs (stop_module_code_on_quit_signals) for the same reason.
void on_quit_signal(int signal, siginfo_t* info, void* context) {
    const struct sigaction& before = quit_handlers[signal == SIGINT ? 0 : 1];
    if (before.sa_flags & SA_SIGINFO) before.sa_sigaction(signal, info, context);
    else if (before.sa_handler == SIG_DFL) sigaction(signal, &before, nullptr), raise(signal);
    else if (before.sa_handler != SIG_IGN) before.sa_handler(signal);
    stop_module_code(signal == SIGINT ? "SIGINT" : "SIGTERM");
}

} // namespace

void stop_module_code_on_quit_signals() {
    struct sigaction action{};
    action.sa_sigaction = on_quit_signal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, kStopSignal);
    sigaction(SIGINT, &action, &quit_handlers[0]);
    sigaction(SIGTERM, &action, &quit_handlers[1]);
}

bool run_catching_faults(void (*body)(void*), void* context, Fault& fault) {
    install_handlers();
    sigjmp_buf here;
    sigjmp_buf* outer = innermost;
    bool watched = outer == nullptr && watched_thread;
    if (sigsetjmp(here, 0) != 0) {
        innermost = outer;
        watched_call.end(watched);
        if (fault_kind == Fault::Kind::time_limit || fault_kind == Fault::Kind::stopped) unblock_stop_signal();
        fault = {fault_kind, description, fault_address};
        return false;
    }
    innermost = &here;
    watched_call.begin(watched);
    try {
        body(context);
    } catch (...) {
        describe_current_exception();
        innermost = outer;
        watched_call.end(watched);
        fault = {Fault::Kind::exception, description, 0};
        return false;
    }
    innermost = outer;
    watched_call.end(watched);
    return true;
}

} // namespace platform
