#include "platform/fault_guard.h"

#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

thread_local sigjmp_buf* innermost = nullptr;
thread_local char description[96];
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];

const char* signal_text(int signal) {
    switch (signal) {
    case SIGSEGV: return "segmentation fault";
    case SIGBUS: return "bus error";
    case SIGILL: return "illegal instruction";
    case SIGFPE: return "arithmetic fault";
    }
    return "fault";
}

// Only what is safe inside a signal handler: no allocation, no stdio.
void describe(int signal, const void* address) {
    char* out = description;
    char* end = description + sizeof description - 1;
    for (const char* s = signal_text(signal); *s && out < end; ++s) *out++ = *s;
    for (const char* s = " at 0x"; *s && out < end; ++s) *out++ = *s;
    auto value = reinterpret_cast<uintptr_t>(address);
    char digits[2 * sizeof value];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value != 0);
    while (n > 0 && out < end) *out++ = digits[--n];
    *out = '\0';
}

void on_fault(int signal, siginfo_t* info, void*) {
    if (innermost == nullptr) {
        // Not ours: the handler there was before ours takes it when the
        // faulting instruction runs again.
        for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
            if (kSignals[i] == signal) sigaction(signal, &previous[i], nullptr);
        return;
    }
    describe(signal, info->si_addr);
    siglongjmp(*innermost, 1);
}

// Once per process: the handlers, and a stack of their own so that a gauge
// that overflowed its stack can still be reported.
void install_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    static char stack[64 * 1024];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action{};
    action.sa_sigaction = on_fault;
    // No signal is blocked while the handler runs, so leaving it by a jump
    // leaves the signal mask as the guard found it.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) sigaction(kSignals[i], &action, &previous[i]);
}

} // namespace

bool run_catching_faults(void (*body)(void*), void* context, std::string& fault) {
    install_handlers();
    sigjmp_buf here;
    sigjmp_buf* outer = innermost;
    if (sigsetjmp(here, 0) != 0) {
        innermost = outer;
        fault = description;
        return false;
    }
    innermost = &here;
    body(context);
    innermost = outer;
    return true;
}

} // namespace platform
