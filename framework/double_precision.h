// Arithmetic on doubles at the precision it was written for, whatever the
// host leaves in the x87 control word. A host of the era drawing through a
// 3-D driver commonly runs at 24-bit precision, and may leave another
// rounding mode; at 24 bits v * 256 for v = 0.1 gives 25.6000004.
//
// A callback that adds, multiplies or divides doubles is entered through
//     .string_callback = at_double_precision<tat_text_rule>
// where the rule is a plain function of the callback's parameters. On the
// x87 (the 32-bit Windows modules) the entry keeps the host's control word
// (fnstcw), loads 53-bit precision, round to nearest, every exception masked
// (fldcw), runs the rule and loads the host's word back: Pentium
// instructions only, and the host gets the word it called with. Elsewhere
// doubles are computed in SSE registers, which have no precision control,
// and the entry only calls the rule.
#pragma once

#include "abi.h"

#if defined(__i386__) && !defined(__SSE2_MATH__)
#define GAUGE_X87_MATH 1
#else
#define GAUGE_X87_MATH 0
#endif

namespace x87 {

constexpr uint16_t kDoublePrecisionNearest = 0x027F;

#if GAUGE_X87_MATH
// The "memory" clobbers keep every load of module data on the right side of
// a control word change; pass() does the same for the arguments and the
// result, which live in registers or stack slots the compiler might move
// across it.
inline uint16_t enter_double_precision() {
    uint16_t host_word;
    asm volatile("fnstcw %0" : "=m"(host_word)::"memory");
    asm volatile("fldcw %0" ::"m"(kDoublePrecisionNearest) : "memory");
    return host_word;
}
inline void leave_double_precision(uint16_t host_word) { asm volatile("fldcw %0" ::"m"(host_word) : "memory"); }
template <class T>
inline void pass(T& value) {
    asm volatile("" : "+m"(value));
}
#endif

template <auto Rule>
struct DoublePrecisionEntry;

template <class Result, class... Args, Result (*Rule)(Args...)>
struct DoublePrecisionEntry<Rule> {
    static Result GAUGE_CALL enter(Args... args) {
#if GAUGE_X87_MATH
        uint16_t host_word = enter_double_precision();
        (pass(args), ...);
        Result result = Rule(args...);
        pass(result);
        leave_double_precision(host_word);
        return result;
#else
        return Rule(args...);
#endif
    }
};

} // namespace x87

// The callback entry that runs `Rule` at 53-bit precision, round to nearest.
template <auto Rule>
constexpr auto at_double_precision = &x87::DoublePrecisionEntry<Rule>::enter;
