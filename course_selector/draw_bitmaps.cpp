// Draws the course selector's bitmaps: the face with the CRS and SEL labels and
// the course window's frame, the twelve-frame knob strip and the knob's mask.
#include <algorithm>
#include <cmath>

#include "bitmap_tool.h"
#include "drawing.h"
#include "knob_strip.h"

namespace {

constexpr Colour kFrameTop{156, 156, 144};
constexpr Colour kFrameLeft{129, 129, 115};
constexpr Colour kFrameRight{99, 99, 94};
constexpr Colour kFrameBottom{74, 74, 70};
constexpr Colour kWindowFace{19, 4, 6};

// Fills `text` so that its ink covers exactly the pixels x0..x1, y0..y1, in
// solid white: the labels must stay clear of their neighbours.
void label_in_box(cairo_t* cr, const char* text, int x0, int y0, int x1, int y1) {
    cairo_save(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 20);
    // Unhinted outlines, so the glyphs keep their shape under the stretch below.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text);
    double left, top, right, bottom;
    cairo_fill_extents(cr, &left, &top, &right, &bottom);
    cairo_new_path(cr);
    cairo_translate(cr, x0, y0);
    cairo_scale(cr, (x1 + 1 - x0) / (right - left), (y1 + 1 - y0) / (bottom - top));
    cairo_translate(cr, -left, -top);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A frame three pixels wide around the window's dark face, each side one
// shade, lit from the top left; the corners are mitred. The face is the
// course window's text box (61 x 26 at (5, 18)), one column narrower than
// the frame's inside: that column, beside the right side, takes its shade, so
// no dark seam shows between the box and the frame.
void window_frame(cairo_t* cr, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int top = y - y0, bottom = y1 - y, left = x - x0, right = x1 - x;
            const int nearest = std::min(std::min(top, bottom), std::min(left, right));
            if (nearest >= 3) continue;
            const Colour shade = top == nearest      ? kFrameTop
                                 : bottom == nearest ? kFrameBottom
                                 : left == nearest   ? kFrameLeft
                                                     : kFrameRight;
            fill_pixels(cr, x, y, 1, 1, shade);
        }
    fill_pixels(cr, x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 5, kWindowFace);
    fill_pixels(cr, x1 - 3, y0 + 3, 1, y1 - y0 - 5, kFrameRight);
}

cairo_t* course_face() {
    cairo_t* cr = new_canvas(74, 115, kBlack);
    label_in_box(cr, "CRS", 22, 5, 45, 13);
    window_frame(cr, 2, 15, 69, 46);
    label_in_box(cr, "SEL", 22, 62, 46, 70);
    return cr;
}

// One knob: a knurled grey disc lit from the top left, a dished cap, and the
// white index mark `turns` x 30 degrees clockwise from 12 o'clock. Every pixel
// inside the disc is a visible grey; outside it stays pure black.
void knob(cairo_t* cr, double cx, double cy, int turns) {
    cairo_save(cr);
    const int teeth = 36;
    for (int i = 0; i < 2 * teeth; ++i) {
        const double a = M_PI * i / teeth;
        const double r = i % 2 ? 15.0 : 16.2;
        cairo_line_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx - 12, cy - 12, cx + 12, cy + 12);
    cairo_pattern_add_color_stop_rgb(body, 0, 190 / 255.0, 190 / 255.0, 186 / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1, 62 / 255.0, 62 / 255.0, 60 / 255.0);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    cairo_arc(cr, cx, cy, 11.5, 0, 2 * M_PI);
    cairo_pattern_t* cap = cairo_pattern_create_linear(cx - 8, cy - 8, cx + 8, cy + 8);
    cairo_pattern_add_color_stop_rgb(cap, 0, 84 / 255.0, 84 / 255.0, 82 / 255.0);
    cairo_pattern_add_color_stop_rgb(cap, 1, 150 / 255.0, 150 / 255.0, 146 / 255.0);
    cairo_set_source(cr, cap);
    cairo_fill(cr);
    cairo_pattern_destroy(cap);
    cairo_restore(cr);
    knob_pointer(cr, cx, cy, turns, 3.5, 14.0, 3.0);
}

cairo_t* knob_strip() { return new_knob_strip(knob); }

constexpr BitmapArt kArt[] = {
    {1000, course_face},
    {3020, knob_strip},
    {3023, new_knob_mask},
};

} // namespace

int main(int argc, char** argv) { return run_bitmap_tool(argc, argv, kArt, sizeof kArt / sizeof kArt[0]); }
