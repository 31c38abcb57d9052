// The x87 unit's control word (precision and rounding of arithmetic on it), as
// the host sets it around calls into module code: one interface, one
// implementation per platform (platform/posix, platform/win32).
//
// Only the 32-bit Windows modules compute on the x87 unit; elsewhere modules
// compute in SSE registers and there is no word worth setting.
#pragma once

#include <cstdint>

namespace platform {

// Whether module code on this platform computes on the x87 unit.
bool modules_compute_on_x87();

// The control word in force, and loading `word` into it in exchange (returning
// the word it replaces). Only called where modules_compute_on_x87().
uint16_t x87_control_word();
uint16_t exchange_x87_control_word(uint16_t word);

} // namespace platform
