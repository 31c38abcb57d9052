// Small drawing vocabulary shared by the gauges' artwork sources, on Cairo.
#pragma once

#include <cairo.h>

#include <string>

struct Colour {
    int r, g, b;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kMaskGrey{1, 1, 1}; // the uniform window colour of masks

// A new opaque canvas filled with one colour; the caller destroys both.
cairo_t* new_canvas(int width, int height, Colour fill);

void set_colour(cairo_t* cr, Colour c);
// Fills whole pixels x..x+w-1, y..y+h-1 exactly (no anti-aliasing).
void fill_pixels(cairo_t* cr, int x, int y, int w, int h, Colour c);
// Draws text in the sans face; (x, y) is the top-left of the text's ink box
// when `align` is 0, its top centre when 1, its top right when 2.
void draw_label(cairo_t* cr, const std::string& text, double x, double y, double size, Colour c, int align = 0,
                bool bold = true);
