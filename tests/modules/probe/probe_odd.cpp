// A probe gauge that does what other makers' gauges may do and ours never do:
// its text fills the whole buffer with no terminating NUL, its lever bitmap is
// a 24-bit image that carries a colour table, its one mouse area starts a row below the gauge's top, and its kill leaves
// the mouse list registered.
#include "routines.h"
#include "text.h"

extern StringElement probe_text;

// Every byte of the buffer, "ABC...XYZABC..." with no NUL after it.
static double GAUGE_CALL whole_buffer(double) {
    for (int i = 0; i < kTextBufferSize; ++i) probe_text.text[i] = static_cast<char>('A' + i % 26);
    return 0;
}

constinit StringElement probe_text = {
    .header = {.kind = kString, .resource_id = -1, .x = 2, .y = 2, .gauge = &gauge_header, .image_flags = 6},
    .sources = {no_variable, no_variable, no_variable},
    .string_callback = whole_buffer,
    .box_width = 60, .box_height = 20,
    .text_colour = RGB(255, 255, 255), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 255, 255),
    .font_face = "Arial", .font_weight = 400, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 5,
};

constinit SliderElement probe_lever = {
    .header = {.kind = kSlider, .resource_id = 600, .x = 50, .y = 30, .gauge = &gauge_header, .image_flags = 2},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = no_variable, .scale = 0.0},
};

static constinit ElementHeader* const probe_children[] = {&probe_text.header, &probe_lever.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

// Sends the point it is given: 0x200 its x, 0x201 its y.
static int32_t GAUGE_CALL report_point(MousePoint* point, uint32_t) {
    host().trigger_key_event(0x200, point->x);
    host().trigger_key_event(0x201, point->y);
    return 0;
}

static constinit const MouseRect mouse_areas[] = {
    mouse_parent(0, 0, 0, 0, 0),
    mouse_child(0, 1, 64, 47, kCursorHand, kMouseLeftClick | kMouseLeftDrag, report_point),
    mouse_end_of_parent,
    mouse_end_of_list,
};

static constinit ElementHeader* element_list = &probe_background.header;

// The shared routines, but a kill that forgets to unregister the mouse list.
struct ForgetfulRoutines : GaugeRoutines<mouse_areas> {
    static void GAUGE_CALL kill() { host().element_list_kill(root()); }
};

constinit GaugeHeader gauge_header = declare_gauge<ForgetfulRoutines>("PROBE_ODD", &element_list, 50);
