// The engine display's four green readouts: the EPR of each engine, and the air
// temperatures to the right of the painted TAT and SAT labels.
#include "engine_display.h"
#include "engine_readings.h"
#include "double_precision.h"
#include "numbers.h"
#include "text.h"

constexpr int32_t kSatWholeUnits = 0x155; // SAT as delivered
constexpr int32_t kTatOver256 = 0x15E;    // TAT divided by 256

static double GAUGE_CALL sat_text_rule(double sat);
static double tat_text_rule(double tat_over_256);
template <StringElement* Readout>
static double epr_text_rule(double epr_variable);

// Common to the four: green Arial on black, four characters, centred, no failures.
constexpr StringElement readout(int32_t x, int32_t y, int32_t box_width, int32_t box_height, int32_t token,
                                StringCallback* text_rule) {
    return {
        .header = {.kind = kString, .resource_id = -1, .x = x, .y = y, .gauge = &gauge_header, .failures = nullptr,
                   .image_flags = kImageErase | kImageLitAtNight},
        .sources = {variable(token), variable(kReadoutSecondVariable), no_variable},
        .var_callbacks = {nullptr, nullptr, nullptr},
        .string_callback = text_rule,
        .box_width = box_width,
        .box_height = box_height,
        .text_colour = RGB(0, 255, 0),
        .background_colour = RGB(0, 0, 0),
        .highlight_colour = RGB(255, 255, 255),
        .font_face = "Arial",
        .font_weight = 400,
        .character_set = 1,
        .text_format = kTextCentredSingleLine,
        .character_count = 4,
    };
}

constinit StringElement sat_readout = readout(206, 12, 40, 19, kSatWholeUnits, sat_text_rule);
constinit StringElement tat_readout = readout(134, 12, 40, 19, kTatOver256, at_double_precision<tat_text_rule>);
constinit StringElement epr_readout_engine1 =
    readout(9, 16, 40, 20, kEprEngine1, at_double_precision<epr_text_rule<&epr_readout_engine1>>);
constinit StringElement epr_readout_engine2 =
    readout(53, 16, 40, 20, kEprEngine2, at_double_precision<epr_text_rule<&epr_readout_engine2>>);

// Whole degrees, right-aligned in three characters.
static double GAUGE_CALL sat_text_rule(double sat) {
    format_text(sat_readout.text, "%3d", to_int32(sat));
    return sat;
}

static double tat_text_rule(double tat_over_256) {
    double tat = tat_over_256 * 256;
    format_text(tat_readout.text, "%3d", to_int32(tat));
    return tat;
}

// The ratio to the nearest hundredth, an exact half rounding up: 1.125 shows 1.13.
template <StringElement* Readout>
static double epr_text_rule(double epr_variable) {
    double ratio = pressure_ratio(epr_variable);
    format_hundredths(Readout->text, nearest_hundredths(ratio, Halves::up));
    return ratio;
}
