// The flap position indicator: a pointer that rides down a 0 to 40 degree
// scale with the flap position, the position in degrees in a window under it,
// a DN light lit while the flaps are out, and a FLAPS DN button that asks for
// the next notch.
#include "double_precision.h"
#include "numbers.h"
#include "routines.h"
#include "text.h"

// The simulator variable and the key event the gauge uses, and its help id.
constexpr int32_t kFlapPosition = 0x0BDC;   // 0 (up) to 16383 (fully down)
constexpr int32_t kFlapsDownNotch = 0x10040;
constexpr int32_t kFlapsButtonHelp = 0xA5F0;

// The pointer moves this many pixels from flaps up to flaps fully down.
#ifndef FLAP_POINTER_TRAVEL
#define FLAP_POINTER_TRAVEL 80
#endif
constexpr double kPointerScale = FLAP_POINTER_TRAVEL / 16383.0;

extern StringElement flap_degrees;

// The position in whole degrees, 0 to 40: arithmetic on doubles, so the rule
// runs inside at_double_precision (below).
static double flap_degrees_rule(double position) {
    double degrees = position * 40.0 / 16383.0;
    format_text(flap_degrees.text, "%d", to_int32(degrees + 0.5));
    return position;
}

constinit StringElement flap_degrees = {
    .header = {.kind = kString, .resource_id = -1, .x = 60, .y = 104, .gauge = &gauge_header,
               .image_flags = kImageErase | kImageLitAtNight},
    .sources = {variable(kFlapPosition), no_variable, no_variable},
    .string_callback = at_double_precision<flap_degrees_rule>,
    .box_width = 44, .box_height = 20,
    .text_colour = RGB(255, 255, 255), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 255, 255),
    .font_face = "Arial", .font_weight = 700, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 2,
};

constinit SliderElement flap_pointer = {
    .header = {.kind = kSlider, .resource_id = 2000, .x = 66, .y = 12, .gauge = &gauge_header,
               .image_flags = kImageTransparent | kImageLitAtNight},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = variable(kFlapPosition), .scale = kPointerScale},
};

// Image 0 (resource 3000) dark, image 1 (3003) lit: the host holds the flap
// position to 0 .. 1, so any position from 1 up lights it.
constinit IconElement flaps_out_light = {
    .header = {.kind = kIcon, .resource_id = 3000, .x = 88, .y = 2, .gauge = &gauge_header,
               .image_flags = kImageLitAtNight},
    .source = variable(kFlapPosition),
    .image_count = 2,
};

static constinit ElementHeader* const flap_children[] = {&flap_pointer.header, &flap_degrees.header,
                                                         &flaps_out_light.header, nullptr};

constinit StaticImageElement flap_face = {
    .header = {.kind = kStaticImage, .resource_id = 1000, .gauge = &gauge_header, .next_list = flap_children,
               .image_flags = kImageLitAtNight},
};

// The host ignores what a handler returns; 0 says "nothing more to do".
static int32_t GAUGE_CALL flaps_down(MousePoint*, uint32_t) {
    host().trigger_key_event(kFlapsDownNotch, 1);
    return 0;
}

// The FLAPS DN button: a box at (6, 104), 44 x 20, inside the whole gauge.
static constinit const MouseRect mouse_areas[] = {
    mouse_parent(0, 0, 0, 0, 0),
    mouse_parent(6, 104, 44, 20, kFlapsButtonHelp),
    mouse_child(0, 0, 44, 20, kCursorHand, kMouseLeftClick, flaps_down),
    mouse_end_of_parent,
    mouse_end_of_parent,
    mouse_end_of_list,
};

static constinit ElementHeader* element_list = &flap_face.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<mouse_areas>>("FLAPS", &element_list, 110);
