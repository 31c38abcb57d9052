// Capital letters in whole pixels, six rows high, for lettering too small for
// smoothed outlines (the guidance panel's mode lights and SELECT buttons).
#pragma once

#include <cairo.h>

#include "drawing.h"

// Draws `text` in one colour, centred on x with its ink's top at y, one blank
// column between letters. A letter the font lacks is left as a gap.
void draw_pixel_text(cairo_t* cr, const char* text, double x, int y, Colour c);
