#include "viewer/status_strip.h"

namespace viewer {
namespace {

void line(cairo_t* cr, int row, const std::string& text, double grey) {
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_move_to(cr, 8, 4 + kStatusLineHeight * (row + 1) - 4);
    cairo_show_text(cr, text.c_str());
}

} // namespace

void draw_status(cairo_t* cr, int width, const StatusText& text) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, kStatusHeight);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_fill(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    line(cr, 0, text.hover.empty() ? "-" : text.hover, 1.0);
    line(cr, 1, text.modes, 0.7);
    for (int i = 0; i < kStatusEventLines && i < static_cast<int>(text.events.size()); ++i)
        line(cr, 2 + i, text.events[static_cast<size_t>(i)], i == 0 ? 0.95 : 0.6);
    cairo_restore(cr);
}

} // namespace viewer
