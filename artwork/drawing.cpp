/*
 * Thin helpers over Cairo. Filling and labelling wrap their changes in a save and restore pair, so
 * the caller's colour, font and smoothing survive them; set_colour has no such pair, and its
 * colour stays the source for whatever is drawn next.
 */
#include "drawing.h"

cairo_t* new_canvas(int width, int height, Colour fill) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_surface_destroy(surface); // the context keeps it
    fill_pixels(cr, 0, 0, width, height, fill);
    return cr;
}

void set_colour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void fill_pixels(cairo_t* cr, int x, int y, int w, int h, Colour c) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    set_colour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw_label(cairo_t* cr, const std::string& text, double x, double y, double size, Colour c, int align,
                bool bold) {
    cairo_save(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // With ink 20 wide and x = 50, the left edge is 50, 40 or 30 for align 0, 1 or 2.
    double left = x - (align == 1 ? ext.width / 2 : align == 2 ? ext.width : 0);
    set_colour(cr, c);
    // Cairo starts text at its baseline origin, so the bearings are subtracted to bring the ink's
    // corner to (left, y).
    cairo_move_to(cr, left - ext.x_bearing, y - ext.y_bearing);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}
