// The standby engine indicator "KORV_LUMO_MIRDOLA": eight amber readouts, one
// row per quantity (EPR, TGT, N2, N1), engine 1 left and engine 2 right. Its
// all-black background is drawn transparent, so the readout boxes are all it
// shows. Display only: plain routines, no mouse areas, no state.
#include "double_precision.h"
#include "engine_readings.h"
#include "numbers.h"
#include "routines.h"
#include "text.h"

template <StringElement* Readout>
static double standby_epr_text_rule(double epr_variable);
template <StringElement* Readout>
static double standby_tgt_text_rule(double tgt_variable);
template <StringElement* Readout>
static double standby_percent_text_rule(double spool_variable);

// All eight readouts share it.
static constinit const FailureRecord readout_failures[] = {{.key = 1, .action = 3, .reserved = 0}, end_of_failures};

// Common to the eight: amber segment digits on black, centred, erased each redraw.
constexpr StringElement standby_readout(int32_t x, int32_t y, int32_t box_width, int32_t box_height,
                                        int32_t character_count, int32_t token, StringCallback* text_rule) {
    return {
        .header = {.kind = kString, .resource_id = -1, .x = x, .y = y, .gauge = &gauge_header,
                   .failures = readout_failures, .image_flags = kImageErase | kImageLitAtNight},
        .sources = {variable(token), variable(kReadoutSecondVariable), no_variable},
        .var_callbacks = {nullptr, nullptr, nullptr},
        .string_callback = text_rule,
        .box_width = box_width,
        .box_height = box_height,
        .text_colour = RGB(255, 183, 0),
        .background_colour = RGB(0, 0, 0),
        .highlight_colour = RGB(255, 255, 255),
        .font_face = "ZovaviZerizad",
        .font_weight = 400,
        .character_set = 1,
        .text_format = kTextCentredSingleLine,
        .character_count = character_count,
    };
}

// Each readout's text rule is bound to its own element's buffer.
static constinit StringElement epr_engine1 =
    standby_readout(14, 66, 45, 20, 4, kEprEngine1, at_double_precision<standby_epr_text_rule<&epr_engine1>>);
static constinit StringElement epr_engine2 =
    standby_readout(102, 66, 45, 20, 4, kEprEngine2, at_double_precision<standby_epr_text_rule<&epr_engine2>>);
static constinit StringElement tgt_engine1 =
    standby_readout(14, 95, 44, 19, 3, kTgtEngine1, at_double_precision<standby_tgt_text_rule<&tgt_engine1>>);
static constinit StringElement tgt_engine2 =
    standby_readout(102, 95, 44, 19, 3, kTgtEngine2, at_double_precision<standby_tgt_text_rule<&tgt_engine2>>);
static constinit StringElement n2_engine1 =
    standby_readout(14, 125, 45, 19, 5, kN2Engine1, at_double_precision<standby_percent_text_rule<&n2_engine1>>);
static constinit StringElement n2_engine2 =
    standby_readout(102, 125, 45, 19, 5, kN2Engine2, at_double_precision<standby_percent_text_rule<&n2_engine2>>);
static constinit StringElement n1_engine1 =
    standby_readout(14, 155, 45, 19, 5, kN1Engine1, at_double_precision<standby_percent_text_rule<&n1_engine1>>);
static constinit StringElement n1_engine2 =
    standby_readout(102, 155, 45, 19, 5, kN1Engine2, at_double_precision<standby_percent_text_rule<&n1_engine2>>);

static constinit ElementHeader* const standby_readouts[] = {
    &epr_engine1.header, &epr_engine2.header, &tgt_engine1.header, &tgt_engine2.header,
    &n2_engine1.header,  &n2_engine2.header,  &n1_engine1.header,  &n1_engine2.header,
    nullptr,
};

// Every pixel black: with the transparent flag it draws nothing.
constinit StaticImageElement standby_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .x = 0, .y = 0, .gauge = &gauge_header,
               .next_list = standby_readouts, .failures = nullptr, .image_flags = kImageTransparent},
};

static constinit ElementHeader* element_list = &standby_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("KORV_LUMO_MIRDOLA", &element_list, 162);

// The ratio's magnitude to the nearest hundredth, an exact half going to the
// even hundredth: 1.125 shows 1.12, 1.375 shows 1.38.
template <StringElement* Readout>
static double standby_epr_text_rule(double epr_variable) {
    double ratio = pressure_ratio(epr_variable);
    format_hundredths(Readout->text, nearest_hundredths(magnitude(ratio), Halves::to_even));
    return ratio;
}

// Whole degrees toward zero, right-aligned in three characters.
template <StringElement* Readout>
static double standby_tgt_text_rule(double tgt_variable) {
    double tgt = tgt_degrees(tgt_variable);
    format_text(Readout->text, "%3d", to_int32(tgt));
    return tgt;
}

// The magnitude rounded to hundredths like the EPR, then shown to the tenths
// with the hundredths digit dropped: 85.968 becomes 85.97 and shows 85.9.
template <StringElement* Readout>
static double standby_percent_text_rule(double spool_variable) {
    double percent = spool_percent(spool_variable);
    int32_t hundredths = nearest_hundredths(magnitude(percent), Halves::to_even);
    format_text(Readout->text, "%d.%d", hundredths / 100, hundredths / 10 % 10);
    return percent;
}
