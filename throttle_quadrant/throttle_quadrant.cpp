// The throttle quadrant: two knobs that ride up and down with each engine's
// throttle lever position, and two lever areas where a click or a drag sets
// that engine's throttle from the mouse's height in the gauge.
#include "routines.h"

// Simulator variables and key events of the two levers; engine 2's variable is engine 1's + 0x23.
constexpr int32_t kEngine1LeverPosition = 0x80;
constexpr int32_t kEngine2LeverPosition = 0xA3;
constexpr int32_t kEngine1ThrottleSet = 0x1011C;
constexpr int32_t kEngine2ThrottleSet = 0x1011D;
constexpr int32_t kQuadrantHelp = 0xA110;

constexpr int32_t kFullThrottle = 16383;
// Pixels per unit of lever position: full throttle raises a knob 90.6 pixels.
constexpr double kLeverScale = -0.005531;

extern StaticImageElement quadrant_background;

// 16383 at the gauge's top edge down to 0 at its bottom edge, whatever size the
// host shows the gauge at; positions beyond either edge give the nearer end.
template <int32_t ThrottleSet>
static int32_t GAUGE_CALL lever_handler(MousePoint* point, uint32_t) {
    const int32_t height = quadrant_background.loaded_image->height;
    int32_t value = (height - point->y) * kFullThrottle / height;
    if (value > kFullThrottle) value = kFullThrottle;
    if (value < 0) value = 0;
    host().trigger_key_event(ThrottleSet, value);
    return 0;
}

// Each lever has its own list, of the same content: failure key 2, action 0.
static constinit const FailureRecord engine2_lever_failures[] = {{2, 0, 0}, end_of_failures};
static constinit const FailureRecord engine1_lever_failures[] = {{2, 0, 0}, end_of_failures};

constinit SliderElement engine2_lever = {
    .header = {.kind = kSlider, .resource_id = 12288, .x = 67, .y = 65, .gauge = &gauge_header,
               .failures = engine2_lever_failures, .image_flags = kImageTransparent | kImageErase},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = variable(kEngine2LeverPosition), .scale = kLeverScale},
};

constinit SliderElement engine1_lever = {
    .header = {.kind = kSlider, .resource_id = 8192, .x = 0, .y = 65, .gauge = &gauge_header,
               .failures = engine1_lever_failures, .image_flags = kImageTransparent | kImageErase},
    .x = {.source = no_variable, .scale = 0.0},
    .y = {.source = variable(kEngine1LeverPosition), .scale = kLeverScale},
};

static constinit ElementHeader* const quadrant_children[] = {&engine2_lever.header, &engine1_lever.header, nullptr};

// All black and drawn transparent: the knobs are all the gauge shows.
constinit StaticImageElement quadrant_background = {
    .header = {.kind = kStaticImage, .resource_id = 4096, .gauge = &gauge_header, .next_list = quadrant_children,
               .image_flags = kImageTransparent},
};

// The lever areas halve the gauge's width at x 65 and cover its upper 97 rows.
static constinit const MouseRect mouse_areas[] = {
    mouse_parent(0, 0, 0, 0, kQuadrantHelp),
    mouse_child(0, 0, 65, 97, kCursorHand, kMouseLeftClick | kMouseLeftDrag, lever_handler<kEngine1ThrottleSet>),
    mouse_child(65, 0, 65, 97, kCursorHand, kMouseLeftClick | kMouseLeftDrag, lever_handler<kEngine2ThrottleSet>),
    mouse_end_of_parent,
    mouse_end_of_list,
};

static constinit ElementHeader* element_list = &quadrant_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<mouse_areas>>("TWIN_THROTTLES", &element_list, 130);
