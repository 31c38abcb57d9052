// A probe gauge that misbehaves in one way, chosen when it is built, at every
// update: the way one of the host's detectors looks for.
//   MISBEHAVE_TEXT_PAST_END  its text rule writes one byte past the text buffer
//   MISBEHAVE_TEXT_UNENDED   its text rule fills the buffer and leaves no NUL
//   MISBEHAVE_KNOB_FRAME     its knob shows frame 5.5
//   MISBEHAVE_KEY_VALUE      it sends engine 1's throttle one past full thrust
//   MISBEHAVE_HOST_SERVICE   it registers a mouse list it never installed
// Built without one of them it behaves: a three-digit text and knob frame 5.
#include "numbers.h"
#include "routines.h"
#include "text.h"

extern StringElement probe_text;

static double GAUGE_CALL probe_text_rule(double value) {
#if defined(MISBEHAVE_TEXT_PAST_END) || defined(MISBEHAVE_TEXT_UNENDED)
#if defined(MISBEHAVE_TEXT_PAST_END)
    constexpr int end = kTextBufferSize + 1;
#else
    constexpr int end = kTextBufferSize;
#endif
    volatile char* text = probe_text.text; // a plain loop, not a library call
    for (int i = 0; i < end; ++i) text[i] = 'A';
#else
    format_text(probe_text.text, "%03d", to_int32(value) & 0x1FF);
#endif
#if defined(MISBEHAVE_KEY_VALUE)
    host().trigger_key_event(0x1011C, 16384);
#endif
#if defined(MISBEHAVE_HOST_SERVICE)
    host().mouse_list_register(nullptr, &gauge_header);
#endif
    return value;
}

#if defined(MISBEHAVE_KNOB_FRAME)
static double GAUGE_CALL knob_frame(ModuleVar*) { return 5.5; }
#else
static double GAUGE_CALL knob_frame(ModuleVar*) { return 5; }
#endif

constinit StringElement probe_text = {
    .header = {.kind = kString, .resource_id = -1, .x = 10, .y = 12, .gauge = &gauge_header, .image_flags = 6},
    .sources = {variable(0x6B), no_variable, no_variable},
    .string_callback = probe_text_rule,
    .box_width = 40, .box_height = 20,
    .text_colour = RGB(255, 169, 67), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 169, 67),
    .font_face = "Courier New", .font_weight = 700, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 3,
};

constinit MovingImageElement probe_knob = {
    .header = {.kind = kMovingImage, .resource_id = 400, .x = 20, .y = 36, .gauge = &gauge_header, .image_flags = 7},
    .x = {.source = no_variable, .callback = knob_frame, .minimum = 0.0, .maximum = 11.0},
    .y = {.source = no_variable, .minimum = 0.0, .maximum = 0.0},
};

static constinit ElementHeader* const probe_children[] = {&probe_text.header, &probe_knob.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_MISBEHAVING", &element_list, 50);
