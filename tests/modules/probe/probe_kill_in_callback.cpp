// A probe gauge that kills its own element list from inside a callback: its
// first window's string callback calls the element list's kill once the
// heading setting reads 13; the second window shows the course setting.
#include "numbers.h"
#include "routines.h"
#include "text.h"

extern StringElement heading_window, course_window;

// At 13 the rule returns straight after the kill and leaves the text buffer alone, since the
// window it belongs to was in the killed list. Other headings are formatted as usual, 7 as "007".
static double GAUGE_CALL heading_rule(double value) {
    if (to_int32(value) == 13) {
        // Dereferencing element_list gives the background's header, the root. The kill therefore
        // covers both windows, including the one whose callback is still running.
        host().element_list_kill(*gauge_header.element_list);
        return value;
    }
    format_text(heading_window.text, "%03d", to_int32(value));
    return value;
}

static double GAUGE_CALL course_rule(double value) {
    format_text(course_window.text, "%03d", to_int32(value));
    return value;
}

// Being constexpr, it lets both windows be constant-initialised as constinit demands. They differ
// in rule, variable and height: with boxes 20 high, tops at 2 and 24 leave a gap of 2.
constexpr StringElement window(StringCallback* rule, int32_t variable_id, int32_t y) {
    return {
        .header = {.kind = kString, .resource_id = -1, .x = 10, .y = y, .gauge = &gauge_header, .image_flags = 6},
        .sources = {variable(variable_id), no_variable, no_variable},
        .string_callback = rule,
        .box_width = 40, .box_height = 20,
        .text_colour = RGB(255, 169, 67), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 169, 67),
        .font_face = "Courier New", .font_weight = 700, .character_set = 1,
        .text_format = kTextCentredSingleLine, .character_count = 3,
    };
}

constinit StringElement heading_window = window(heading_rule, 0x6B, 2);
constinit StringElement course_window = window(course_rule, 0x2D, 24);

// The course window comes after the heading window, so it is the element still to be dealt with
// when the first one's callback kills the list.
static constinit ElementHeader* const probe_children[] = {&heading_window.header, &course_window.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_KILL_IN_CALLBACK", &element_list, 50);
