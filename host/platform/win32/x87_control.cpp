// The 32-bit Windows modules compute on the x87 unit: fnstcw and fldcw.
#include "platform/x87_control.h"

static_assert(sizeof(void*) == 4, "the Windows host runs 32-bit modules");

namespace platform {

bool modules_compute_on_x87() { return true; }

uint16_t x87_control_word() {
    uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word)::"memory");
    return word;
}

uint16_t exchange_x87_control_word(uint16_t word) {
    uint16_t replaced;
    asm volatile("fnstcw %0" : "=m"(replaced)::"memory");
    asm volatile("fldcw %0" ::"m"(word) : "memory");
    return replaced;
}

} // namespace platform
