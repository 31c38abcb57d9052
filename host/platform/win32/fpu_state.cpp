// The Windows modules compute on the x87 unit: its control word, and the SSE
// register, which the host's own arithmetic uses (panelhost.exe is built for
// SSE2, so the register is there wherever it runs).
#include "platform/fpu_state.h"

namespace platform {

FpuState fpu_state() {
    uint32_t sse;
    uint16_t x87;
    asm volatile("stmxcsr %0" : "=m"(sse));
    asm volatile("fnstcw %0" : "=m"(x87));
    return {sse & ~kSseExceptionFlags, x87};
}

void set_fpu_state(const FpuState& state, bool after_fault) {
    if (after_fault) asm volatile("fninit");
    uint32_t sse = state.sse_control;
    asm volatile("ldmxcsr %0" ::"m"(sse));
    asm volatile("fldcw %0" ::"m"(state.x87_control));
}

} // namespace platform
