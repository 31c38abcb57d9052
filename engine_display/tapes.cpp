// The engine display's eight bar tapes, two per scale: engine 1's left of the
// scale, engine 2's right of it. Each tape bitmap is black over a white bar and
// twice as tall as its window (bitmap + 3), so the bar rises as its value grows;
// the host holds each value to the tape's y range.
#include "engine_display.h"
#include "double_precision.h"
#include "engine_readings.h"

static double percent_tape_rule(ModuleVar* spool);
static double tgt_tape_rule(ModuleVar* tgt);
static double epr_tape_rule(ModuleVar* epr);
// The rules multiply doubles: each is entered at 53-bit precision.
constexpr VarCallback* percent_tape = at_double_precision<percent_tape_rule>;
constexpr VarCallback* tgt_tape = at_double_precision<tgt_tape_rule>;
constexpr VarCallback* epr_tape = at_double_precision<epr_tape_rule>;

// A tape moves on its y axis only; its x axis reads nothing and has no travel.
constexpr MovingImageElement tape(int32_t bitmap, int32_t x, int32_t y, int32_t token, VarCallback* tape_rule,
                                  double minimum, double maximum) {
    return {
        .header = {.kind = kMovingImage, .resource_id = bitmap, .x = x, .y = y, .gauge = &gauge_header,
                   .failures = nullptr, .image_flags = kImageErase | kImageLitAtNight},
        .x = {.source = no_variable, .callback = nullptr, .minimum = 0.0, .maximum = 0.0},
        .y = {.source = variable(token), .callback = tape_rule, .minimum = minimum, .maximum = maximum},
    };
}

constinit MovingImageElement n1_tape_engine2 = tape(140, 246, 54, kN1Engine2, percent_tape, 25.0, 103.0);
constinit MovingImageElement n1_tape_engine1 = tape(140, 205, 54, kN1Engine1, percent_tape, 25.0, 103.0);
constinit MovingImageElement n2_tape_engine2 = tape(130, 190, 50, kN2Engine2, percent_tape, 12.0, 103.0);
constinit MovingImageElement n2_tape_engine1 = tape(130, 151, 50, kN2Engine1, percent_tape, 12.0, 103.0);
constinit MovingImageElement tgt_tape_engine2 = tape(120, 133, 50, kTgtEngine2, tgt_tape, 163.0, 970.0);
constinit MovingImageElement tgt_tape_engine1 = tape(120, 93, 50, kTgtEngine1, tgt_tape, 163.0, 970.0);
constinit MovingImageElement epr_tape_engine2 = tape(110, 74, 50, kEprEngine2, epr_tape, 0.74, 1.8);
constinit MovingImageElement epr_tape_engine1 = tape(110, 19, 50, kEprEngine1, epr_tape, 0.74, 1.8);

static double percent_tape_rule(ModuleVar* spool) { return spool_percent(spool->value); }

static double tgt_tape_rule(ModuleVar* tgt) { return tgt_degrees(tgt->value); }

static double epr_tape_rule(ModuleVar* epr) { return pressure_ratio(epr->value); }
