// The engine display "VANTOR_MIRDOLA": the face with its four printed scales,
// eight bar tapes and four readouts over it. Display only: plain routines, no
// mouse areas, no state.
#include "engine_display.h"
#include "routines.h"

// Drawn in this order, each over the ones before.
static constinit ElementHeader* const display_elements[] = {
    &sat_readout.header,
    &tat_readout.header,
    &n1_tape_engine2.header,
    &n1_tape_engine1.header,
    &n2_tape_engine2.header,
    &n2_tape_engine1.header,
    &tgt_tape_engine2.header,
    &tgt_tape_engine1.header,
    &epr_tape_engine2.header,
    &epr_tape_engine1.header,
    &epr_readout_engine1.header,
    &epr_readout_engine2.header,
    nullptr,
};

constinit StaticImageElement display_face = {
    .header = {.kind = kStaticImage, .resource_id = 100, .x = 0, .y = 0, .gauge = &gauge_header,
               .next_list = display_elements, .failures = nullptr,
               .image_flags = kImageTransparent | kImageLitAtNight},
};

static constinit ElementHeader* element_list = &display_face.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("VANTOR_MIRDOLA", &element_list, 65);
