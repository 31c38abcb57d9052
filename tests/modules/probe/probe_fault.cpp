// A probe gauge that faults on purpose: its window's string callback writes
// to an unmapped address once the heading setting reads 13, and shows the
// heading before that. At 14 it breaks the x87 hand-back instead: it loads
// 53-bit precision and returns without giving the host its own control word
// back (on the x87 only; natively there is no such word). Built with
// PROBE_FAULT_MENDED it shows 13 like any other heading: the module its
// author rebuilds once the fault is found.
#include "double_precision.h"
#include "numbers.h"
#include "routines.h"
#include "text.h"

extern StringElement probe_window;

// An address no process maps, read from memory at the fault so that the
// compiler keeps a real store (and no sanitizer takes it for a null pointer);
// the mended build leaves it unused.
[[maybe_unused]] static volatile uintptr_t nowhere = 16;

static double GAUGE_CALL probe_window_rule(double value) {
#ifndef PROBE_FAULT_MENDED
    if (to_int32(value) == 13) *reinterpret_cast<int*>(nowhere) = 1;
#endif
#if GAUGE_X87_MATH
    if (to_int32(value) == 14) x87::enter_double_precision();
#endif
    format_text(probe_window.text, "%03d", to_int32(value));
    return value;
}

constinit StringElement probe_window = {
    .header = {.kind = kString, .resource_id = -1, .x = 10, .y = 12, .gauge = &gauge_header, .image_flags = 6},
    .sources = {variable(0x6B), no_variable, no_variable},
    .string_callback = probe_window_rule,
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

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_FAULT", &element_list, 50);
