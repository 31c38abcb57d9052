/*
 * Works out a window's box on the screen: first its size, then its corner, which for a grid
 * position depends on that size, and last the fit onto the screen.
 */
#include "panel_file/window_placement.h"

#include <algorithm>
#include <cmath>

namespace panel_file {
namespace {

// Rounded to the nearest pixel, halves upward here: 0.5 of 1365 is 683.
int32_t fraction_of(double fraction, int32_t side) { return static_cast<int32_t>(std::lround(fraction * side)); }

// Where a window of `size` starts along one side of the screen in grid column
// or row `cell` (0 at the start, 1 centred, 2 at the end).
int32_t grid_start(int32_t cell, int32_t size, int32_t side) {
    // Negative for a window larger than the screen; onto_screen corrects that.
    return cell == 0 ? 0 : cell == 1 ? (side - size) / 2 : side - size;
}

} // namespace

ScreenBox place_window(const ScreenPlace& place, core::Size own_size, core::Size screen) {
    ScreenBox box{0, 0, std::max(1, own_size.width), std::max(1, own_size.height)};
    if (place.window_size) {
        box.width = std::max(1, fraction_of((*place.window_size)[0], screen.width));
        box.height = std::max(1, fraction_of((*place.window_size)[1], screen.height));
    }
    if (place.window_pos) {
        box.x = fraction_of((*place.window_pos)[0], screen.width);
        box.y = fraction_of((*place.window_pos)[1], screen.height);
    } else {
        int32_t cell = place.position.value_or(4);
        // Cell 5 is column 5 % 3 = 2, row 5 / 3 = 1: middle right.
        box.x = grid_start(cell % 3, box.width, screen.width);
        box.y = grid_start(cell / 3, box.height, screen.height);
    }
    return onto_screen(box, screen);
}

ScreenBox onto_screen(ScreenBox box, core::Size screen) {
    // The size is cut first, so the subtractions below cannot go negative: x 1800 with width 400
    // on 1920 becomes 1520.
    box.width = std::min(box.width, screen.width);
    box.height = std::min(box.height, screen.height);
    box.x = std::max(0, std::min(box.x, screen.width - box.width));
    box.y = std::max(0, std::min(box.y, screen.height - box.height));
    return box;
}

} // namespace panel_file
