// An operable probe gauge with every routine extension: mouse areas, a state
// reset and module variables. A knob steps a counter; a lever sends its height.
#include "numbers.h"
#include "routines.h"

static int32_t knob_counter = 0;

static void reset_knob() { knob_counter = 0; }

constinit ModuleVar module_vars[2] = {variable(0x67), variable(0x6C)};

static double GAUGE_CALL knob_position(ModuleVar*) { return knob_counter; }
static double GAUGE_CALL knob_height(ModuleVar*) { return 1.0; }

// Left half: back one frame; sends 0x100 when AP (module variable 0x67) reads 1.
static int32_t GAUGE_CALL knob_back(MousePoint*, uint32_t) {
    host().trigger_key_event(to_int32(module_vars[0].value) == 1 ? 0x100 : 0x101, 1);
    if (--knob_counter == -1) knob_counter = 11;
    return 1;
}

static int32_t GAUGE_CALL knob_forward(MousePoint*, uint32_t) {
    host().trigger_key_event(0x102, 1);
    if (++knob_counter == 12) knob_counter = 0;
    return 1;
}

extern StaticImageElement probe_background;

// Sends the point's height within the gauge, 1000 at the top, 0 at the bottom.
static int32_t GAUGE_CALL lever(MousePoint* point, uint32_t) {
    int32_t h = probe_background.loaded_image->height;
    host().trigger_key_event(0x103, (h - point->y) * 1000 / h);
    return 0;
}

constinit MovingImageElement probe_knob = {
    .header = {.kind = kMovingImage, .resource_id = 400, .x = 20, .y = 36, .gauge = &gauge_header, .image_flags = 7},
    .x = {.source = variable(1), .callback = knob_position, .minimum = 0.0, .maximum = 11.0},
    .y = {.source = no_variable, .callback = knob_height, .minimum = 0.0, .maximum = 0.0},
};

constinit IconElement probe_light = {
    .header = {.kind = kIcon, .resource_id = 300, .x = 2, .y = 36, .gauge = &gauge_header, .image_flags = 7},
    .source = variable(0x67),
    .image_count = 2,
};

static constinit ElementHeader* const probe_children[] = {&probe_knob.header, &probe_light.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit const MouseRect mouse_areas[] = {
    mouse_parent(0, 0, 0, 0, 0xA000),
    mouse_parent(16, 34, 16, 12, 0xA001),
    mouse_child(0, 0, 8, 12, kCursorDownArrow, kMouseLeftClick | kMouseLeftRepeat, knob_back),
    mouse_child(8, 0, 8, 12, kCursorUpArrow, kMouseLeftClick | kMouseLeftRepeat, knob_forward),
    mouse_end_of_parent,
    mouse_child(40, 0, 24, 24, kCursorHand, kMouseLeftClick | kMouseLeftDrag, lever),
    mouse_end_of_parent,
    mouse_end_of_list,
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header =
    declare_gauge<GaugeRoutines<mouse_areas, reset_knob, module_vars, 2>>("PROBE_FULL", &element_list, 60);
