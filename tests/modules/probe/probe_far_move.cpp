// A probe gauge that moves an element after install: its slider is placed at
// (50, 30), and its variable callback moves it to the far end of int32 once
// the heading setting reads 13 (where its box's right edge would leave int32).
#include "numbers.h"
#include "routines.h"

extern SliderElement probe_slider;

static double GAUGE_CALL probe_slider_rule(ModuleVar* var) {
    if (to_int32(var->value) == 13) probe_slider.header.x = 2147483646;
    return var->value;
}

constinit SliderElement probe_slider = {
    .header = {.kind = kSlider, .resource_id = 200, .x = 50, .y = 30, .gauge = &gauge_header, .image_flags = 3},
    .x = {.source = variable(0x6B), .callback = probe_slider_rule, .scale = 0.0},
    .y = {.source = no_variable, .scale = 0.0},
};

static constinit ElementHeader* const probe_children[] = {&probe_slider.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_FAR_MOVE", &element_list, 50);
