// Draws the engine display's bitmaps: the black face with its four printed
// scales (white ticks and lettering, a few red marks) and the four bar tapes
// with their windows.
#include <algorithm>
#include <initializer_list>

#include "bitmap_tool.h"
#include "drawing.h"

namespace {

constexpr Colour kRed{255, 0, 0};
constexpr int kTickLength = 6, kTickHeight = 2;
constexpr int kLetterHeight = 8; // labels, scale names and numerals are 8 rows tall

void use_lettering_face(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// The outline box of the text set with the current face at the origin.
struct Ink {
    double left, top, width, height;
};

Ink outline_box(cairo_t* cr, const char* text) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    return {x0, y0, x1 - x0, y1 - y0};
}

// White text whose outlines fill exactly the box from (left, top), `width` by
// `height` pixels.
void draw_lettering(cairo_t* cr, const char* text, double left, double top, double width, double height) {
    constexpr double kMeasureSize = 100;
    cairo_save(cr);
    use_lettering_face(cr, kMeasureSize);
    Ink ink = outline_box(cr, text);
    double sx = width / ink.width, sy = height / ink.height;
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, kMeasureSize * sx, kMeasureSize * sy);
    cairo_set_font_matrix(cr, &scale);
    cairo_rectangle(cr, left, top, width, height); // the rasteriser's faintest fringe stays out
    cairo_clip(cr);
    set_colour(cr, kWhite);
    cairo_move_to(cr, left - ink.left * sx, top - ink.top * sy);
    cairo_text_path(cr, text);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The lettering's natural width at the given height.
double lettering_width(cairo_t* cr, const char* text, double height) {
    cairo_save(cr);
    use_lettering_face(cr, 100);
    Ink ink = outline_box(cr, text);
    cairo_restore(cr);
    return ink.width * height / ink.height;
}

// A name or label filling the pixel columns x0..x1 and rows y0..y1.
void draw_name(cairo_t* cr, const char* text, int x0, int x1, int y0, int y1) {
    draw_lettering(cr, text, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// One printed scale: ticks at both tick columns, its numerals centred between them.
struct Scale {
    int left_ticks, right_ticks; // first column of each tick column
};

struct Numeral {
    const char* text;
    int tick_row; // upper row of its ticks
};

void draw_ticks(cairo_t* cr, const Scale& scale, int row, Colour c) {
    fill_pixels(cr, scale.left_ticks, row, kTickLength, kTickHeight, c);
    fill_pixels(cr, scale.right_ticks, row, kTickLength, kTickHeight, c);
}

// A numeral in the gap between the tick columns, rows top..top + 7, one pixel
// clear of the ticks on each side.
void draw_numeral(cairo_t* cr, const Scale& scale, const char* text, int top) {
    double gap_left = scale.left_ticks + kTickLength + 1, gap_right = scale.right_ticks - 1;
    double width = std::min(lettering_width(cr, text, kLetterHeight), gap_right - gap_left);
    draw_lettering(cr, text, (gap_left + gap_right - width) / 2, top, width, kLetterHeight);
}

void draw_scale(cairo_t* cr, const Scale& scale, std::initializer_list<Numeral> numerals,
                std::initializer_list<int> plain_ticks) {
    for (const Numeral& n : numerals) {
        draw_ticks(cr, scale, n.tick_row, kWhite);
        draw_numeral(cr, scale, n.text, n.tick_row - 3); // centred on the tick's two rows
    }
    for (int row : plain_ticks) draw_ticks(cr, scale, row, kWhite);
}

cairo_t* draw_face() {
    cairo_t* cr = new_canvas(291, 238, kBlack);
    draw_name(cr, "TAT", 112, 130, 19, 26);
    draw_name(cr, "SAT", 182, 200, 19, 26);

    constexpr Scale epr{29, 62}, tgt{103, 123}, n2{163, 181}, n1{217, 235};
    draw_scale(cr, epr, {{"1.0", 145}, {"1.2", 131}, {"1.4", 110}, {"1.6", 89}, {"1.8", 69}, {"2.0", 47}},
               {152, 138, 120, 99, 79, 58});
    draw_scale(cr, tgt, {{"2", 139}, {"4", 125}, {"6", 111}, {"7", 92}, {"8", 73}, {"9", 54}},
               {152, 145, 132, 118, 103, 82, 63, 47});
    draw_ticks(cr, tgt, 73, kRed); // the limit at 800 degrees
    draw_scale(cr, n2, {{"2", 140}, {"4", 126}, {"6", 110}, {"8", 96}, {"9", 79}}, {153, 147, 133, 118, 103, 88, 70});
    draw_numeral(cr, n2, "10", 55);
    for (int row : {50, 54, 59}) { // short red marks beside the 10, against the numeral
        fill_pixels(cr, n2.left_ticks + 2, row, kTickLength - 2, kTickHeight, kRed);
        fill_pixels(cr, n2.right_ticks, row, kTickLength - 2, kTickHeight, kRed);
    }
    draw_scale(cr, n1, {{"2", 139}, {"4", 125}, {"6", 109}, {"8", 95}, {"9", 78}, {"10", 58}},
               {152, 146, 132, 117, 102, 87, 48});
    draw_ticks(cr, n1, 69, kRed); // between 9 and 10

    draw_name(cr, "EPR", 39, 58, 160, 167);
    draw_name(cr, "TGT", 106, 124, 160, 167);
    draw_name(cr, "N2", 169, 180, 160, 167);
    draw_name(cr, "N1", 225, 235, 160, 167);
    return cr;
}

// A tape: black above, the white bar in columns 1 to 3 below; columns 0 and 4 to 6 stay black.
cairo_t* draw_tape(int height, int black_rows) {
    cairo_t* cr = new_canvas(7, height, kBlack);
    fill_pixels(cr, 1, black_rows, 3, height - black_rows, kWhite);
    return cr;
}

const BitmapArt kArt[] = {
    {100, draw_face},
    {110, [] { return draw_tape(212, 121); }},
    {113, [] { return new_canvas(7, 106, kMaskGrey); }},
    {120, [] { return draw_tape(218, 109); }},
    {123, [] { return new_canvas(7, 109, kMaskGrey); }},
    {130, [] { return draw_tape(218, 117); }},
    {133, [] { return new_canvas(7, 109, kMaskGrey); }},
    {140, [] { return draw_tape(206, 103); }},
    {143, [] { return new_canvas(7, 103, kMaskGrey); }},
};

} // namespace

int main(int argc, char** argv) { return run_bitmap_tool(argc, argv, kArt, sizeof kArt / sizeof kArt[0]); }
