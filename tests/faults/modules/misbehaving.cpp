// A probe gauge that misbehaves on purpose, in the way the heading setting
// (0x6B) names at an update, and otherwise shows the heading in its window:
//   1  its update routine never returns
//   2  its window's string callback never returns
//   3  the callback stops at a breakpoint (int3)
//   4  the callback aborts, as an assert left in the code does
//   5  the callback unmasks the floating-point exceptions and divides by zero
//   6  the callback unmasks them and returns, leaving them so
//   7  the callback writes 200 characters into its 64-byte text buffer
//   8  the callback recurses without end: a stack overflow
//   360 (where the live panel's model starts) as 2, for the window test
// Floating point is the SSE register natively and the x87 unit on Windows.
#include "double_precision.h"
#include "numbers.h"
#include "routines.h"
#include "text.h"

#if defined(_WIN32)
extern "C" __declspec(dllimport) void __cdecl abort();
#else
#include <stdlib.h>
#endif

extern StringElement probe_window;

namespace {

volatile int forever = 1;
volatile double zero = 0;

// Division by zero, invalid operation and overflow unmasked.
void unmask_float_exceptions() {
#if GAUGE_X87_MATH
    uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    word &= ~uint16_t{0x0D};
    asm volatile("fldcw %0" ::"m"(word));
#else
    uint32_t control;
    asm volatile("stmxcsr %0" : "=m"(control));
    control &= ~uint32_t{0x0280 | 0x0400};
    asm volatile("ldmxcsr %0" ::"m"(control));
#endif
}

// Each frame stays on the stack (the sum needs the deeper call's result) and
// is kept under a page, as a real recursion's are, so that it meets the
// stack's guard page: not inlined into itself.
#pragma GCC diagnostic ignored "-Winfinite-recursion"
__attribute__((noinline)) int deeper(int depth) {
    volatile char frame[256];
    frame[depth & 255] = static_cast<char>(depth);
    return deeper(depth + 1) + frame[(depth + 1) & 255];
}

int behaviour() { return to_int32(probe_window.sources[0].value); }

double GAUGE_CALL window_rule(double value) {
    switch (to_int32(value)) {
    case 2:
    case 360: while (forever) {} break;
    case 3: asm volatile("int3"); break;
    case 4: abort(); break;
    case 5:
        unmask_float_exceptions();
        value = 1 / zero;
        break;
    case 6: unmask_float_exceptions(); break;
    case 7:
        for (int i = 0; i < 200; ++i) static_cast<volatile char*>(probe_window.text)[i] = '9';
        return value;
    case 8: value = deeper(0); break;
    }
    format_text(probe_window.text, "%03d", to_int32(value));
    return value;
}

struct Routines : GaugeRoutines<> {
    static void GAUGE_CALL update() {
        if (behaviour() == 1)
            while (forever) {
            }
        GaugeRoutines<>::update();
    }
};

} // namespace

constinit StringElement probe_window = {
    .header = {.kind = kString, .resource_id = -1, .x = 10, .y = 12, .gauge = &gauge_header, .image_flags = 6},
    .sources = {variable(0x6B), no_variable, no_variable},
    .string_callback = window_rule,
    .box_width = 40, .box_height = 20,
    .text_colour = RGB(255, 169, 67), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 169, 67),
    .font_face = "Courier New", .font_weight = 700, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 3,
};

static constinit ElementHeader* const probe_children[] = {&probe_window.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<Routines>("PROBE_MISBEHAVING", &element_list, 50);
