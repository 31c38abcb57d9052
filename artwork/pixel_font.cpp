/*
 * Letters are tables of '#' and '.', inked one pixel at a time. The text is walked twice, first to
 * add up its width and find the left edge, then to draw; both walks advance by width_of plus one
 * column, which keeps the centring true to what is drawn.
 */
#include "pixel_font.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kRows = 6;

// Each row is read left to right, '#' inked; every row of a glyph has its width.
struct Glyph {
    char letter;
    // A glyph given fewer than six strings would leave null rows, which the drawing loop reads.
    const char* rows[kRows];
};

constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"####", "#...", "###.", "#...", "#...", "####"}},
    {'L', {"#...", "#...", "#...", "#...", "#...", "####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#..#.", "#...#"}},
    {'S', {".####", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'V', {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#.."}},
};

constexpr int kGapWidth = 4; // a space, or a letter the font lacks

const Glyph* glyph(char letter) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == letter) return &g;
    return nullptr;
}

int width_of(char letter) {
    // The first row stands for the whole glyph.
    const Glyph* g = glyph(letter);
    return g ? static_cast<int>(std::strlen(g->rows[0])) : kGapWidth;
}

} // namespace

void draw_pixel_text(cairo_t* cr, const char* text, double x, int y, Colour c) {
    // Starts at -1 because the last letter has no blank column after it: "LED" is -1 + 5 + 5 + 6 =
    // 15.
    int width = -1;
    for (const char* p = text; *p; ++p) width += width_of(*p) + 1;
    // With that width and x = 50, 42.5 rounds to 43, and the ink covers columns 43 to 57.
    int left = static_cast<int>(std::lround(x - width / 2.0));
    for (const char* p = text; *p; ++p) {
        if (const Glyph* g = glyph(*p))
            for (int row = 0; row < kRows; ++row)
                for (int col = 0; g->rows[row][col]; ++col)
                    if (g->rows[row][col] == '#') fill_pixels(cr, left + col, y + row, 1, 1, c);
        left += width_of(*p) + 1;
    }
}
