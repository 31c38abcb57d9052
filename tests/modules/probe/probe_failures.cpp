// A probe gauge whose one lever reacts to both failure actions: it freezes
// while failure 2 is active and is blanked while failure 1 is.
#include "routines.h"

static constinit const FailureRecord lever_failures[] = {{2, 0, 0}, {1, 3, 0}, end_of_failures};

constinit SliderElement probe_lever = {
    .header = {.kind = kSlider, .resource_id = 200, .x = 50, .y = 30, .gauge = &gauge_header,
               .failures = lever_failures, .image_flags = 3},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = variable(0x80), .scale = -0.01},
};

static constinit ElementHeader* const probe_children[] = {&probe_lever.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_FAILURES", &element_list, 50);
