// Native modules compute in SSE registers: the x87 control word plays no part.
#include "platform/x87_control.h"

namespace platform {

bool modules_compute_on_x87() { return false; }

uint16_t x87_control_word() { return 0; }

uint16_t exchange_x87_control_word(uint16_t word) { return word; }

} // namespace platform
