// A probe gauge built twice, as PROBE_RELOAD from two versions of one source:
// its window shows "OLD" or "NEW" after the heading setting, so a reload of
// the rebuilt file shows at once.
#include "numbers.h"
#include "routines.h"
#include "text.h"

#ifndef PROBE_RELOAD_VERSION
#error "PROBE_RELOAD_VERSION names the build: \"OLD\" or \"NEW\""
#endif

extern StringElement probe_window;

static double GAUGE_CALL probe_window_rule(double value) {
    format_text(probe_window.text, "%03d " PROBE_RELOAD_VERSION, to_int32(value));
    return value;
}

constinit StringElement probe_window = {
    .header = {.kind = kString, .resource_id = -1, .x = 2, .y = 2, .gauge = &gauge_header, .image_flags = 6},
    .sources = {variable(0x6B), no_variable, no_variable},
    .string_callback = probe_window_rule,
    .box_width = 60, .box_height = 20,
    .text_colour = RGB(255, 169, 67), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 169, 67),
    .font_face = "Courier New", .font_weight = 700, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 7,
};

static constinit ElementHeader* const probe_children[] = {&probe_window.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_RELOAD", &element_list, 50);
