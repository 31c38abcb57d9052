// Draws the throttle quadrant's bitmaps: the all-black background and the two
// lever knobs, numbered 1 and 2.
#include <cmath>

#include "bitmap_tool.h"
#include "drawing.h"

namespace {

constexpr int kKnobWidth = 63;
constexpr int kKnobHeight = 45;
constexpr Colour kLettering{38, 38, 40};

cairo_t* background() { return new_canvas(130, 195, kBlack); }

// The knob's outline: straight sides, top and bottom edges curving inward
// toward the middle, rounded corners.
void knob_outline(cairo_t* cr) {
    const double l = 0.5, r = kKnobWidth - 0.5, t = 0.5, b = kKnobHeight - 0.5, dip = 7.0, corner = 6.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, l + corner, t + corner, corner, M_PI, 1.5 * M_PI);
    cairo_curve_to(cr, l + 22, t + dip, r - 22, t + dip, r - corner, t);
    cairo_arc(cr, r - corner, t + corner, corner, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, r - corner, b - corner, corner, 0, 0.5 * M_PI);
    cairo_curve_to(cr, r - 22, b - dip, l + 22, b - dip, l + corner, b);
    cairo_arc(cr, l + corner, b - corner, corner, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
}

// A light grey knob, shaded top to bottom with a darker rim, carrying the
// engine's numeral and a line of small lettering. The corners outside the
// outline stay pure black; nothing inside it is black.
cairo_t* lever_knob(const char* numeral) {
    cairo_t* cr = new_canvas(kKnobWidth, kKnobHeight, kBlack);
    knob_outline(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kKnobHeight);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 222 / 255.0, 222 / 255.0, 218 / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 0.45, 196 / 255.0, 196 / 255.0, 192 / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 150 / 255.0, 150 / 255.0, 146 / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, 112 / 255.0, 112 / 255.0, 110 / 255.0);
    cairo_stroke(cr);

    draw_label(cr, numeral, kKnobWidth / 2.0, 11, 22, kLettering, 1);
    draw_label(cr, "THRUST LEVER", kKnobWidth / 2.0, 33.5, 5, kLettering, 1, false);
    return cr;
}

cairo_t* engine1_knob() { return lever_knob("1"); }
cairo_t* engine2_knob() { return lever_knob("2"); }

constexpr BitmapArt kArt[] = {
    {4096, background},
    {8192, engine1_knob},
    {12288, engine2_knob},
};

} // namespace

int main(int argc, char** argv) { return run_bitmap_tool(argc, argv, kArt, sizeof kArt / sizeof kArt[0]); }
