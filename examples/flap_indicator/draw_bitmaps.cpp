// Draws the flap indicator's bitmaps: the face with its 0 to 40 degree scale
// and FLAPS DN button, the pointer, and the DN light dark and lit.
#include "bitmap_tool.h"
#include "drawing.h"

namespace {

constexpr Colour kButton{70, 70, 76};

cairo_t* face() {
    cairo_t* cr = new_canvas(110, 130, kBlack);
    draw_label(cr, "FLAPS", 55, 1, 9, kWhite, 1);
    // The scale: a tick every 10 degrees, 20 pixels apart, from y 16 down.
    for (int degrees = 0; degrees <= 40; degrees += 10) {
        int y = 16 + degrees * 2;
        fill_pixels(cr, 50, y, 12, 2, kWhite);
        draw_label(cr, std::to_string(degrees), 44, y - 4, 9, kWhite, 2, false);
    }
    fill_pixels(cr, 6, 104, 44, 20, kButton);
    draw_label(cr, "FLAPS DN", 28, 110, 7, kWhite, 1);
    return cr;
}

// A white wedge pointing left at the scale; black around it is not drawn.
cairo_t* pointer() {
    cairo_t* cr = new_canvas(24, 10, kBlack);
    cairo_move_to(cr, 0, 5);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 24, 10);
    cairo_close_path(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    return cr;
}

// The DN light: its lettering on a dark or an amber lamp.
cairo_t* light(Colour lamp, Colour lettering) {
    cairo_t* cr = new_canvas(18, 9, lamp);
    draw_label(cr, "DN", 9, 1, 7, lettering, 1);
    return cr;
}
cairo_t* light_dark() { return light({40, 32, 20}, {90, 80, 60}); }
cairo_t* light_lit() { return light({255, 176, 0}, kBlack); }

constexpr BitmapArt kArt[] = {
    {1000, face},
    {2000, pointer},
    {3000, light_dark},
    {3003, light_lit},
};

} // namespace

int main(int argc, char** argv) { return run_bitmap_tool(argc, argv, kArt, sizeof kArt / sizeof kArt[0]); }
