// Catching a hardware fault in code the host calls into (a gauge's routine,
// callback or mouse handler): a bad memory access, an illegal instruction, an
// integer division by zero. The call is abandoned where it faulted and the
// host goes on from the guard, to report the fault and end in order instead
// of dying with it. What the faulting code left half done stays so: after a
// fault the host only reports and shuts down.
//
// One interface, one implementation per platform: signal handlers on an
// alternate stack (posix), a vectored exception handler (win32).
#pragma once

#include <string>

namespace platform {

// Runs body(context) and returns true, or returns false when it faulted, with
// `fault` set to what happened ("segmentation fault at 0x0"). Guards nest: a
// fault ends the innermost. Not for code that must unwind: nothing between the
// guard and the fault is cleaned up.
bool run_catching_faults(void (*body)(void* context), void* context, std::string& fault);

} // namespace platform
