#include "platform/fault_guard.h"

#include <windows.h>

#include <csetjmp>
#include <cstdio>

namespace platform {
namespace {

jmp_buf* innermost = nullptr; // the host makes every call into a gauge on one thread
char description[96];

const char* exception_text(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_IN_PAGE_ERROR: return "in-page error";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
    case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "integer division by zero";
    case EXCEPTION_INT_OVERFLOW: return "integer overflow";
    case EXCEPTION_DATATYPE_MISALIGNMENT: return "misaligned data";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "array bounds exceeded";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    }
    return nullptr;
}

LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const char* text = exception_text(record.ExceptionCode);
    if (innermost == nullptr || text == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2)
        std::snprintf(description, sizeof description, "%s %s 0x%lx", text,
                      record.ExceptionInformation[0] == 1 ? "writing" : "reading",
                      static_cast<unsigned long>(record.ExceptionInformation[1]));
    else
        std::snprintf(description, sizeof description, "%s at 0x%lx", text,
                      static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(record.ExceptionAddress)));
    longjmp(*innermost, 1);
}

void install_handler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AddVectoredExceptionHandler(1, on_exception);
}

} // namespace

bool run_catching_faults(void (*body)(void*), void* context, std::string& fault) {
    install_handler();
    jmp_buf here;
    jmp_buf* outer = innermost;
    if (setjmp(here) != 0) {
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
