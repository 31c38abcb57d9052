// The up and down arrow pointers over knob halves: the one picture both
// window backends make their cursors from (neither system has a down arrow).
#pragma once

#include <array>

namespace platform {

constexpr int kArrowSide = 16;
constexpr int kArrowHotX = 7; // the tip: row 0 of the up arrow, the last row of the down arrow

// 'X' black, '.' white, ' ' transparent.
constexpr std::array<const char*, kArrowSide> kUpArrow = {
    "       X        ",
    "      X.X       ",
    "     X...X      ",
    "    X.....X     ",
    "   X.......X    ",
    "  X.........X   ",
    " XXXXX...XXXXX  ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     XXXXX      ",
    "                ",
};

// Row `row` of the arrow pointing up, or down (the up arrow upside down).
constexpr const char* arrow_row(bool down, int row) {
    return kUpArrow[static_cast<size_t>(down ? kArrowSide - 1 - row : row)];
}

} // namespace platform
