// The panel face and the seventeen elements drawn over it, in drawing order,
// with the four window text rules and the knob images' callbacks.
#include "double_precision.h"
#include "guidance_panel.h"
#include "knob_counter.h"
#include "text.h"

// Shared by every element: failure keys 2 and 1, each with action 3.
static constinit const FailureRecord panel_failures[] = {{2, 3, 0}, {1, 3, 0}, end_of_failures};

constexpr uint32_t kWindowFlags = kImageErase | kImageLitAtNight;
constexpr uint32_t kLightFlags = kImageTransparent | kImageErase | kImageLitAtNight;

constexpr uint32_t kWindowAmber = RGB(255, 169, 67);
constexpr uint32_t kHdgHighlight = RGB(255, 169, 11);

constexpr ElementHeader element(ElementKind kind, int32_t resource_id, int32_t x, int32_t y, uint32_t flags) {
    return {.kind = kind, .resource_id = resource_id, .x = x, .y = y, .gauge = &gauge_header,
            .failures = panel_failures, .image_flags = flags};
}

// A digital window: bold amber Courier New on black, centred on one line.
constexpr StringElement window(int32_t x, int32_t y, ModuleVar first, ModuleVar second, VarCallback* pass_through,
                               StringCallback* rule, int32_t width, int32_t characters, uint32_t highlight) {
    return {.header = element(kString, -1, x, y, kWindowFlags),
            .sources = {first, second, no_variable},
            .var_callbacks = {pass_through, pass_through, nullptr},
            .string_callback = rule,
            .box_width = width, .box_height = 26,
            .text_colour = kWindowAmber, .background_colour = RGB(0, 0, 0), .highlight_colour = highlight,
            .font_face = "Courier New", .font_weight = 700, .character_set = 1,
            .text_format = kTextCentredSingleLine, .character_count = characters};
}

// A two-state light: value 0 shows its bitmap, 1 the lit one at bitmap + 3.
constexpr IconElement light(int32_t resource_id, int32_t x, int32_t y, ModuleVar source,
                            VarCallback* rule = nullptr) {
    return {.header = element(kIcon, resource_id, x, y, kLightFlags), .source = source, .callback = rule,
            .switch_type = 0, .scale = 0.0, .offset = 0.0, .image_count = 2};
}

// The knob strip behind its mask, showing the frame its counter names.
constexpr MovingImageElement knob(int32_t x, int32_t y, VarCallback* position) {
    return {.header = element(kMovingImage, 3020, x, y, kLightFlags),
            .x = {.source = variable(1), .callback = position, .minimum = 0.0, .maximum = 11.0},
            .y = {.source = no_variable, .callback = knob_height, .minimum = 0.0, .maximum = 0.0}};
}

static double GAUGE_CALL alt_text_rule(double altitude);
static double GAUGE_CALL hdg_text_rule(double heading);
static double GAUGE_CALL vs_text_rule(double vertical_speed);
static double ias_m_text_rule(double);
static double GAUGE_CALL pass_through(ModuleVar* var) { return var->value; }

static constinit StringElement alt_window =
    window(390, 18, variable(0x6D), no_variable, nullptr, alt_text_rule, 61, 5, kWindowAmber);
static constinit StringElement hdg_window =
    window(230, 17, variable(0x6B), no_variable, nullptr, hdg_text_rule, 49, 3, kHdgHighlight);
static constinit StringElement vs_window =
    window(471, 18, variable(0x78), no_variable, nullptr, vs_text_rule, 63, 5, kWindowAmber);
static constinit IconElement ap_light = light(2900, 140, 53, variable(0x67));
static constinit IconElement yd_light = light(2700, 312, 81, variable(0x72));
constinit IconElement lvl_light = light(2600, 347, 47, variable(0x68));
static constinit IconElement alt_select_light = light(3000, 400, 49, variable(0x6C));
static constinit IconElement hdg_select_light = light(3000, 237, 47, variable(0x6A));
static constinit IconElement nav_light = light(2520, 312, 13, variable(0x69));
static constinit IconElement ats_light = light(2530, 163, 21, variable(0x7B));
static constinit StringElement ias_m_window =
    window(60, 16, variable(0x74), variable(0x76), pass_through, at_double_precision<ias_m_text_rule>, 49, 4, kWindowAmber);
constinit IconElement ias_select_light = light(3000, 61, 47, variable(1), ias_select_light_rule);
static constinit IconElement bc_light = light(2540, 312, 47, variable(0x71));
static constinit IconElement apr_light = light(2800, 347, 13, variable(0x70));
static constinit MovingImageElement ias_knob = knob(66, 72, knob_position<&ias_knob_counter>);
static constinit MovingImageElement hdg_knob = knob(241, 76, knob_position<&hdg_knob_counter>);
static constinit MovingImageElement alt_knob = knob(404, 77, knob_position<&alt_knob_counter>);

static constinit ElementHeader* const panel_elements[] = {
    &alt_window.header, &hdg_window.header, &vs_window.header, &ap_light.header, &yd_light.header,
    &lvl_light.header, &alt_select_light.header, &hdg_select_light.header, &nav_light.header, &ats_light.header,
    &ias_m_window.header, &ias_select_light.header, &bc_light.header, &apr_light.header, &ias_knob.header,
    &hdg_knob.header, &alt_knob.header, nullptr,
};

static constinit StaticImageElement panel_face = {
    .header = {.kind = kStaticImage, .resource_id = 1000, .gauge = &gauge_header, .next_list = panel_elements,
               .image_flags = kImageTransparent | kImageLitAtNight},
};

constinit ElementHeader* element_list = &panel_face.header;

// Altitude setting, held to 0..99999; a value that is not a number shows 0.
static double GAUGE_CALL alt_text_rule(double altitude) {
    if (altitude > 99999) altitude = 99999;
    else if (!(altitude >= 0)) altitude = 0;
    format_text(alt_window.text, "%05d", to_int32(altitude));
    return altitude;
}

// Heading setting; north shows as 360, and so does anything below 1 or not a number.
static double GAUGE_CALL hdg_text_rule(double heading) {
    if (!(heading >= 1)) heading = 360;
    format_text(hdg_window.text, "%03d", to_int32(heading));
    return heading;
}

static double GAUGE_CALL vs_text_rule(double vertical_speed) {
    format_text(vs_window.text, "%05d", to_int32(vertical_speed));
    return vertical_speed;
}

// The IAS setting as three digits, or the Mach setting as a point and its
// hundredths; the factor 100.1 keeps values like 0.29 from truncating to .28.
static double ias_m_text_rule(double) {
    if (speed_mode == kIasMode) {
        double ias = ias_m_window.sources[0].value;
        format_text(ias_m_window.text, "%03d", to_int32(ias));
        return ias;
    }
    int32_t hundredths = to_int32(ias_m_window.sources[1].value * 100.1);
    format_text(ias_m_window.text, ".%02d", hundredths);
    return hundredths;
}
