// The floating-point unit's settings the host keeps as its own around every
// call into module code: the SSE control register's exception masks, rounding
// and flush modes, and the x87 control word. A module that unmasks an
// exception and returns would otherwise make the next gauge's arithmetic
// fault. One interface, one implementation per platform (posix: the SSE
// register; win32: the x87 word as well).
#pragma once

#include <cstdint>

namespace platform {

// The SSE control register's low six bits are sticky exception flags, which
// any arithmetic sets: not settings, so fpu_state() leaves them out.
inline constexpr uint32_t kSseExceptionFlags = 0x3F;

struct FpuState {
    uint32_t sse_control = 0; // the SSE control register's control bits (its flags left out)
    uint16_t x87_control = 0; // the x87 control word (0 where modules do not use it)
    bool operator==(const FpuState&) const = default;
};

// The settings in force.
FpuState fpu_state();

// Loads `state`. After a fault also clears the x87 unit's register stack and
// pending exceptions, which code abandoned halfway may have left.
void set_fpu_state(const FpuState& state, bool after_fault);

} // namespace platform
