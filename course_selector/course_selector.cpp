// The course selector: the CRS window showing the course setting, and the SEL
// knob under it, whose halves send course decrement and increment and turn the
// knob picture one step per click or per repeat of a held button.
#include "knob_counter.h"
#include "numbers.h"
#include "routines.h"
#include "text.h"

// Simulator variable and key events of the course selector.
constexpr int32_t kCourseSetting = 0x2D;
constexpr int32_t kCourseDecrement = 0x1007E;
constexpr int32_t kCourseIncrement = 0x1007F;
constexpr int32_t kKnobHelp = 0xA42E;

// Frames of the knob strip shown, counted since the last initialize modulo 12.
static int32_t knob_counter = 0;

static void reset_knob() { knob_counter = 0; }

extern StringElement course_window;

// "%03d" of the course as it stands: 0 shows 000, -5 shows -05; no clamp.
static double GAUGE_CALL course_text_rule(double course) {
    format_text(course_window.text, "%03d", to_int32(course));
    return course;
}

// The window and the knob react alike to failure keys 2 and 1 (action 3).
static constinit const FailureRecord course_failures[] = {{2, 3, 0}, {1, 3, 0}, end_of_failures};

constinit StringElement course_window = {
    .header = {.kind = kString, .resource_id = -1, .x = 5, .y = 18, .gauge = &gauge_header,
               .failures = course_failures, .image_flags = kImageErase | kImageLitAtNight},
    .sources = {variable(kCourseSetting), no_variable, no_variable},
    .string_callback = course_text_rule,
    .box_width = 61, .box_height = 26,
    .text_colour = RGB(255, 169, 67), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 169, 67),
    .font_face = "Courier New", .font_weight = 700, .character_set = 1,
    .text_format = kTextCentredSingleLine, .character_count = 3,
};

// Twelve 33-pixel frames behind a 33-pixel mask: counter k shows frame k.
constinit MovingImageElement course_knob = {
    .header = {.kind = kMovingImage, .resource_id = 3020, .x = 18, .y = 76, .gauge = &gauge_header,
               .failures = course_failures, .image_flags = kImageTransparent | kImageErase | kImageLitAtNight},
    .x = {.source = variable(1), .callback = knob_position<&knob_counter>, .minimum = 0.0, .maximum = 11.0},
    .y = {.source = no_variable, .callback = knob_height, .minimum = 0.0, .maximum = 0.0},
};

static constinit ElementHeader* const course_children[] = {&course_window.header, &course_knob.header, nullptr};

constinit StaticImageElement course_face = {
    .header = {.kind = kStaticImage, .resource_id = 1000, .gauge = &gauge_header, .next_list = course_children,
               .image_flags = kImageTransparent | kImageLitAtNight},
};

// The knob's group spans x 0..67, rows 72..111; its halves meet at x 34, the knob's centre.
static constinit const MouseRect mouse_areas[] = {
    mouse_parent(0, 0, 0, 0, 0),
    mouse_parent(0, 72, 68, 40, kKnobHelp),
    mouse_child(0, 0, 34, 40, kCursorDownArrow, kMouseLeftClick | kMouseLeftRepeat,
                knob_half<&knob_counter, knob_step_back, kCourseDecrement>),
    mouse_child(34, 0, 34, 40, kCursorUpArrow, kMouseLeftClick | kMouseLeftRepeat,
                knob_half<&knob_counter, knob_step_forward, kCourseIncrement>),
    mouse_end_of_parent,
    mouse_end_of_parent,
    mouse_end_of_list,
};

static constinit ElementHeader* element_list = &course_face.header;

constinit GaugeHeader gauge_header =
    declare_gauge<GaugeRoutines<mouse_areas, reset_knob>>("KORVcrs", &element_list, 100);
