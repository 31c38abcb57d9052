// A probe gauge with elements far beyond its 64 x 48 background, where the
// drawing's arithmetic would leave int32, and a text box of 20000 x 20000
// pixels placed at its corner.
#include "routines.h"
#include "text.h"

// Declared ahead because the callback writes to the element's text, while the element's
// initialiser names the callback.
extern StringElement probe_text;

static double GAUGE_CALL eight(double) {
    format_text(probe_text.text, "%d", 8);
    return 0;
}

// The x of 1073741824 still fits int32, but doubling it gives 2147483648, one more than the type
// can hold. With no variables and zero scales the slider stays there.
constinit SliderElement far_right = {
    .header = {.kind = kSlider, .resource_id = 200, .x = 1 << 30, .y = 4, .gauge = &gauge_header, .image_flags = 2},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = no_variable, .scale = 0.0},
};

// The x lies 7 below the int32 maximum, so adding a width of 8 or more overflows. The y is the
// int32 minimum, written as a subtraction because 2147483648 itself does not fit an int.
constinit IconElement int32_edge = {
    .header = {.kind = kIcon, .resource_id = 300, .x = 2147483640, .y = -2147483647 - 1, .gauge = &gauge_header,
               .image_flags = 2},
    .source = no_variable,
    .image_count = 2,
};

// The box covers 400 million pixels, or 1.6 billion bytes at 4 bytes a pixel, for a text of one
// character.
constinit StringElement probe_text = {
    .header = {.kind = kString, .resource_id = -1, .x = 0, .y = 0, .gauge = &gauge_header, .image_flags = 1},
    .sources = {no_variable, no_variable, no_variable},
    .string_callback = eight,
    .box_width = 20000, .box_height = 20000,
    .text_colour = RGB(255, 255, 255), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 255, 255),
    .font_face = "Arial", .font_weight = 400, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 1,
};

static constinit ElementHeader* const probe_children[] = {&far_right.header, &int32_edge.header, &probe_text.header,
                                                          nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_FAR", &element_list, 50);
