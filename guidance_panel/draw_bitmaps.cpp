// Draws the guidance panel's bitmaps: the panel face with its labels and
// painted controls, the seven mode lights unlit and lit, the SELECT button
// pair, the spare black-faced AP pair, and the knob strip with its mask.
#include <cmath>

#include "bitmap_tool.h"
#include "drawing.h"
#include "knob_strip.h"
#include "pixel_font.h"

namespace {

constexpr Colour kLightFrame{128, 128, 128};
constexpr Colour kLightFace{19, 4, 6};
constexpr Colour kLitBar{0, 255, 0};
constexpr Colour kBarHigh{168, 168, 168};
constexpr Colour kBarMid{112, 112, 112};
constexpr Colour kBarLow{60, 60, 60};
constexpr Colour kSelectFace{192, 192, 192};
constexpr Colour kBevelHigh{232, 232, 232};
constexpr Colour kBevelLow{96, 96, 96};
// The lit SELECT button's letters: as dark as black, but not the transparent key.
constexpr Colour kInk{8, 8, 8};
constexpr Colour kOutline{150, 150, 150};
constexpr Colour kKnobRim{84, 84, 84};
constexpr Colour kKnobFace{150, 150, 150};

constexpr int kLightWidth = 23, kLightHeight = 25;
constexpr int kSelectWidth = 43, kSelectHeight = 17;

// A 1-pixel outline just inside the box x, y, w, h.
void outline(cairo_t* cr, int x, int y, int w, int h, Colour c) {
    fill_pixels(cr, x, y, w, 1, c);
    fill_pixels(cr, x, y + h - 1, w, 1, c);
    fill_pixels(cr, x, y, 1, h, c);
    fill_pixels(cr, x + w - 1, y, 1, h, c);
}

// A raised box: light top and left edges, dark bottom and right edges.
void bevel(cairo_t* cr, int x, int y, int w, int h, Colour high, Colour face, Colour low) {
    fill_pixels(cr, x, y, w, h, low);
    fill_pixels(cr, x, y, w - 1, h - 1, high);
    fill_pixels(cr, x + 1, y + 1, w - 2, h - 2, face);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour c) {
    cairo_save(cr);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A tick on a knob's dial, `degrees` clockwise from 12 o'clock, between radii r0 and r1.
void dial_tick(cairo_t* cr, double cx, double cy, double degrees, double r0, double r1) {
    const double a = degrees * M_PI / 180;
    line(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a), cx + r1 * std::sin(a), cy - r1 * std::cos(a), 1.5,
         kWhite);
}

// A mode light at (x, y): grey frame, face, white label on top and a bar below,
// grey and bevelled while unlit, solid green when lit.
void light_at(cairo_t* cr, int x, int y, const char* label, Colour face, bool lit) {
    fill_pixels(cr, x, y, kLightWidth, kLightHeight, face);
    outline(cr, x, y, kLightWidth, kLightHeight, kLightFrame);
    draw_pixel_text(cr, label, x + kLightWidth / 2.0, y + 5, kWhite);
    if (lit)
        fill_pixels(cr, x + 4, y + 15, kLightWidth - 8, 6, kLitBar);
    else
        bevel(cr, x + 4, y + 15, kLightWidth - 8, 6, kBarHigh, kBarMid, kBarLow);
}

// The SELECT button at (x, y): bevelled grey frame; unlit white letters on light
// grey, lit dark letters on white.
void select_button_at(cairo_t* cr, int x, int y, bool lit) {
    bevel(cr, x, y, kSelectWidth, kSelectHeight, kBevelHigh, kBevelLow, kBarLow);
    bevel(cr, x + 2, y + 2, kSelectWidth - 4, kSelectHeight - 4, kBevelLow, lit ? kWhite : kSelectFace, kBevelHigh);
    draw_pixel_text(cr, "SELECT", x + kSelectWidth / 2.0, y + 5, lit ? kInk : kWhite);
}

// A two-position flight-director switch centred on x: FD above, ON, the lever, OFF.
void fd_switch(cairo_t* cr, double x) {
    draw_label(cr, "FD", x, 54, 9, kWhite, 1);
    draw_label(cr, "ON", x, 68, 7, kWhite, 1);
    cairo_save(cr);
    cairo_arc(cr, x, 90, 6.5, 0, 2 * M_PI);
    set_colour(cr, kOutline);
    cairo_fill(cr);
    cairo_arc(cr, x, 90, 3.5, 0, 2 * M_PI);
    set_colour(cr, kKnobRim);
    cairo_fill(cr);
    cairo_restore(cr);
    line(cr, x, 90, x, 79, 3, kWhite);
    draw_label(cr, "OFF", x, 101, 7, kWhite, 1);
}

// A digital window's surround, two pixels outside the box the window erases.
void window_surround(cairo_t* cr, int x, int y, int w, int h, const char* label) {
    outline(cr, x - 2, y - 2, w + 4, h + 4, kOutline);
    draw_label(cr, label, x + w / 2.0, y - 12, 8, kWhite, 1);
}

void sel_button(cairo_t* cr) {
    cairo_save(cr);
    cairo_arc(cr, 35, 21, 8, 0, 2 * M_PI);
    set_colour(cr, kOutline);
    cairo_fill(cr);
    cairo_arc(cr, 35, 21, 6, 0, 2 * M_PI);
    set_colour(cr, kSelectFace);
    cairo_fill(cr);
    cairo_restore(cr);
    draw_label(cr, "SEL", 35, 33, 7, kWhite, 1);
    // joined to the IAS/M label
    line(cr, 35, 13, 35, 7.5, 1, kWhite);
    line(cr, 34.5, 7.5, 70, 7.5, 1, kWhite);
}

void ias_group(cairo_t* cr) {
    window_surround(cr, 60, 16, 49, 26, "IAS/M");
    select_button_at(cr, 61, 47, false);
    const double cx = 66 + kKnobFrameSize / 2.0, cy = 72 + kKnobFrameSize / 2.0;
    draw_label(cr, "NORMAL", cx, 65, 5.5, kWhite, 1);
    dial_tick(cr, cx, cy, 0, 16.5, 19);
    dial_tick(cr, cx, cy, 60, 16.5, 20.5);
    draw_label(cr, "V2", cx + 20, cy - 18, 6, kWhite, 0);
}

void engage_group(cairo_t* cr) {
    draw_label(cr, "ENGAGE", 174.5, 6, 7, kWhite, 1);
    outline(cr, 159, 17, 31, 31, kOutline);
    outline(cr, 136, 50, 31, 31, kOutline);
    outline(cr, 182, 50, 31, 31, kOutline);
    light_at(cr, 186, 53, "AP", kLightFace, false);
    draw_label(cr, "1", 151.5, 84, 6, kWhite, 1);
    draw_label(cr, "2", 197.5, 84, 6, kWhite, 1);
    bevel(cr, 140, 94, 69, 7, kBarHigh, kBarMid, kBarLow);
    draw_label(cr, "AP DISC", 174.5, 104, 6, kWhite, 1);
}

void hdg_group(cairo_t* cr) {
    window_surround(cr, 230, 17, 49, 26, "HDG");
    select_button_at(cr, 237, 47, false);
    const double cx = 241 + kKnobFrameSize / 2.0, cy = 76 + kKnobFrameSize / 2.0;
    draw_label(cr, "NORMAL", cx, 67, 5.5, kWhite, 1);
    dial_tick(cr, cx, cy, 0, 16.5, 19);
    dial_tick(cr, cx, cy, 55, 16.5, 20.5);
    dial_tick(cr, cx, cy, 90, 16.5, 20.5);
    draw_label(cr, "15", cx + 19, cy - 17, 6, kWhite, 0);
    draw_label(cr, "25", cx + 22, cy - 3, 6, kWhite, 0);
}

void alt_group(cairo_t* cr) {
    window_surround(cr, 390, 18, 61, 26, "ALT");
    const double cx = 404 + kKnobFrameSize / 2.0, cy = 77 + kKnobFrameSize / 2.0;
    dial_tick(cr, cx, cy, 0, 15.5, 19);
    cairo_save(cr);
    set_colour(cr, kWhite);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, cx, cy, 18.5, -M_PI / 2 + 0.5, M_PI / 2 - 0.3); // right side
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 18.5, M_PI / 2 + 0.3, 3 * M_PI / 2 - 0.5); // left side
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The V/S window and the thumbwheel below it: DN and an up arrow at its upper
// end, UP and a down arrow at its lower end.
void vs_group(cairo_t* cr) {
    window_surround(cr, 471, 18, 63, 26, "V/S");
    const int x = 510, top = 52, bottom = 108, width = 14;
    for (int y = top; y < bottom; ++y) {
        const double t = (y - top + 0.5) / (bottom - top);            // 0 at the top, 1 at the bottom
        const int shade = int(70 + 110 * std::sin(t * M_PI));        // a cylinder lit face-on
        fill_pixels(cr, x, y, width, 1, {shade, shade, shade});
        if ((y - top) % 4 == 3) fill_pixels(cr, x, y, width, 1, {shade / 2 + 10, shade / 2 + 10, shade / 2 + 10});
    }
    outline(cr, x - 1, top - 1, width + 2, bottom - top + 2, kOutline);
    draw_label(cr, "DN", 484, 56, 8, kWhite, 0);
    line(cr, 502, 68, 502, 56, 1.5, kWhite);
    line(cr, 498.5, 60, 502, 55.5, 1.5, kWhite);
    line(cr, 505.5, 60, 502, 55.5, 1.5, kWhite);
    draw_label(cr, "UP", 484, 97, 8, kWhite, 0);
    line(cr, 502, 92, 502, 104, 1.5, kWhite);
    line(cr, 498.5, 100, 502, 104.5, 1.5, kWhite);
    line(cr, 505.5, 100, 502, 104.5, 1.5, kWhite);
}

cairo_t* panel_face() {
    cairo_t* cr = new_canvas(590, 115, kBlack);
    sel_button(cr);
    fd_switch(cr, 24);
    ias_group(cr);
    engage_group(cr);
    hdg_group(cr);
    alt_group(cr);
    vs_group(cr);
    fd_switch(cr, 564);
    return cr;
}

struct LightArt {
    const char* label;
    Colour face;
};

constexpr LightArt kNav{"NAV", kLightFace}, kAts{"ATS", kLightFace}, kBc{"BC", kLightFace},
    kLvl{"LVL", kLightFace}, kYd{"YD", kLightFace}, kApr{"APR", kLightFace}, kAp{"AP", kLightFace},
    kBlackFacedAp{"AP", kBlack};

template <const LightArt& Art, bool Lit>
cairo_t* light() {
    cairo_t* cr = new_canvas(kLightWidth, kLightHeight, kBlack);
    light_at(cr, 0, 0, Art.label, Art.face, Lit);
    return cr;
}

template <bool Lit>
cairo_t* select_button() {
    cairo_t* cr = new_canvas(kSelectWidth, kSelectHeight, kBlack);
    select_button_at(cr, 0, 0, Lit);
    return cr;
}

// Frame k: a grey knob with a dark rim and a white pointer k x 30 degrees
// clockwise from 12 o'clock. Outside the knob the strip is black, so the dial
// marks of the face show around it.
void knob_frame(cairo_t* cr, double cx, double cy, int k) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
    set_colour(cr, kKnobRim);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 12.5, 0, 2 * M_PI);
    cairo_pattern_t* face = cairo_pattern_create_linear(cx - 10, cy - 10, cx + 10, cy + 10);
    cairo_pattern_add_color_stop_rgb(face, 0, 190 / 255.0, 190 / 255.0, 190 / 255.0);
    cairo_pattern_add_color_stop_rgb(face, 1, kKnobFace.r / 255.0 * 0.8, kKnobFace.g / 255.0 * 0.8,
                                     kKnobFace.b / 255.0 * 0.8);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_restore(cr);
    knob_pointer(cr, cx, cy, k, 2, 13.5, 2.5);
}

cairo_t* knob_strip() { return new_knob_strip(knob_frame); }

constexpr BitmapArt kArt[] = {
    {1000, panel_face},
    {2500, light<kBlackFacedAp, false>}, {2503, light<kBlackFacedAp, true>},
    {2520, light<kNav, false>}, {2523, light<kNav, true>},
    {2530, light<kAts, false>}, {2533, light<kAts, true>},
    {2540, light<kBc, false>}, {2543, light<kBc, true>},
    {2600, light<kLvl, false>}, {2603, light<kLvl, true>},
    {2700, light<kYd, false>}, {2703, light<kYd, true>},
    {2800, light<kApr, false>}, {2803, light<kApr, true>},
    {2900, light<kAp, false>}, {2903, light<kAp, true>},
    {3000, select_button<false>}, {3003, select_button<true>},
    {3020, knob_strip},
    {3023, new_knob_mask},
};

} // namespace

int main(int argc, char** argv) { return run_bitmap_tool(argc, argv, kArt, sizeof kArt / sizeof kArt[0]); }
