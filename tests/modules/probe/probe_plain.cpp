// A display-only probe gauge: one element of every kind, plain routines.
#include "numbers.h"
#include "routines.h"
#include "text.h"

// Declared ahead of its definition because probe_text_rule writes into its buffer, while the
// element's initializer in turn names probe_text_rule.
extern StringElement probe_text;

// Writes into the element's own buffer and returns the value unchanged. The format pads with zeros
// but does not cut: 5 gives "005", 1234 gives four characters, one more than the element's
// character_count.
static double GAUGE_CALL probe_text_rule(double value) {
    format_text(probe_text.text, "%03d", to_int32(value));
    return value;
}

// Takes the variable itself, not its value as probe_text_rule does. A variable of 8 already gives
// 16, the maximum set for probe_tape's y.
static double GAUGE_CALL doubled(ModuleVar* var) { return var->value * 2; }

// A record stands after end_of_failures on purpose: a reader that stops at the marker takes two
// records and never meets {7, 7, 0}.
static constinit const FailureRecord probe_failures[] = {{2, 3, 0}, {1, 3, 0}, end_of_failures, {7, 7, 0}};

constinit StringElement probe_text = {
    .header = {.kind = kString, .resource_id = -1, .x = 10, .y = 12, .gauge = &gauge_header,
               .failures = probe_failures, .image_flags = 6},
    .sources = {variable(0x6B), variable(0x14F), no_variable},
    .string_callback = probe_text_rule,
    .box_width = 40, .box_height = 20,
    .text_colour = RGB(255, 169, 67), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 169, 67),
    .font_face = "Courier New", .font_weight = 700, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 3,
};

constinit SliderElement probe_slider = {
    .header = {.kind = kSlider, .resource_id = 200, .x = 50, .y = 30, .gauge = &gauge_header, .image_flags = 3},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = variable(0x80), .scale = -0.01},
};

constinit IconElement probe_icon = {
    .header = {.kind = kIcon, .resource_id = 300, .x = 2, .y = 36, .gauge = &gauge_header, .image_flags = 7},
    .source = variable(0x67),
    .image_count = 2,
};

constinit MovingImageElement probe_knob = {
    .header = {.kind = kMovingImage, .resource_id = 400, .x = 20, .y = 36, .gauge = &gauge_header, .image_flags = 7},
    .x = {.source = variable(0x2D), .minimum = 0.0, .maximum = 11.0},
    .y = {.source = no_variable, .minimum = 0.0, .maximum = 0.0},
};

constinit MovingImageElement probe_tape = {
    .header = {.kind = kMovingImage, .resource_id = 500, .x = 40, .y = 2, .gauge = &gauge_header, .image_flags = 6},
    .x = {.source = no_variable, .minimum = 0.0, .maximum = 0.0},
    .y = {.source = variable(0x87), .callback = doubled, .minimum = 0.0, .maximum = 16.0},
};

// The icon is named again after the nullptr, so a walk that stops at the null finds five elements,
// one of each kind listed, and a walk that runs past it meets the icon twice.
static constinit ElementHeader* const probe_children[] = {
    &probe_text.header, &probe_slider.header, &probe_icon.header, &probe_knob.header, &probe_tape.header, nullptr,
    &probe_icon.header,
};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

// declare_gauge is given the address of this pointer, so the pointer needs storage of its own that
// lasts as long as the header.
static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_PLAIN", &element_list, 50);
