// Native modules compute in SSE registers: the SSE control register is the
// state that matters (the x87 word, which they do not use, is left alone).
#include "platform/fpu_state.h"

namespace platform {

FpuState fpu_state() {
    uint32_t sse;
    asm volatile("stmxcsr %0" : "=m"(sse));
    return {sse & ~kSseExceptionFlags, 0};
}

void set_fpu_state(const FpuState& state, bool) {
    uint32_t sse = state.sse_control;
    asm volatile("ldmxcsr %0" ::"m"(sse));
}

} // namespace platform
