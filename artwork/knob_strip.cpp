/*
 * Lays a knob's frames out in one row by calling the gauge's drawing routine once per frame, its
 * centre moved 33 pixels each time: 16.5, 49.5, 82.5.
 */
#include "knob_strip.h"

#include <cmath>

#include "drawing.h"

cairo_t* new_knob_strip(KnobFrame frame) {
    cairo_t* cr = new_canvas(kKnobFrameSize * kKnobFrames, kKnobFrameSize, kBlack);
    for (int k = 0; k < kKnobFrames; ++k)
        frame(cr, kKnobFrameSize * k + kKnobFrameSize / 2.0, kKnobFrameSize / 2.0, k);
    return cr;
}

cairo_t* new_knob_mask() { return new_canvas(kKnobFrameSize, kKnobFrameSize, kMaskGrey); }

void knob_pointer(cairo_t* cr, double cx, double cy, int k, double from, double to, double width) {
    // Frames are 30 degrees apart. Since y grows downwards, k = 3 points right and k = 6 straight
    // down.
    const double a = k * M_PI / 6;
    cairo_save(cr);
    cairo_move_to(cr, cx + from * std::sin(a), cy - from * std::cos(a));
    cairo_line_to(cr, cx + to * std::sin(a), cy - to * std::cos(a));
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, kWhite);
    cairo_stroke(cr);
    cairo_restore(cr);
}
