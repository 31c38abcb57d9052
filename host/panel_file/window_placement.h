// Where a panel window goes on the screen, as the panel file says, for every
// command that shows windows (the live viewer, the whole-view picture):
//
//   window_size=W,H   the window is W x H of the screen's width and height,
//                     the panel scaled to fit it, its proportions kept;
//                     without it, the design size times the viewer's scale
//                     (and the viewer's strip under the main window's panel)
//   window_pos=X,Y    its top-left corner at X, Y of the screen's width and
//                     height; without it
//   position=0..8     a 3 x 3 grid of the screen: 0 top left, 1 top centre,
//                     2 top right, 3 middle left, 4 centre, ... 8 bottom right;
//                     without it, centred
//
// A window that would leave the screen is moved onto it, and one larger than
// the screen made the screen's size.
#pragma once

#include <cstdint>

#include "core/display_size.h"
#include "panel_file/panel_file.h"

namespace panel_file {

struct ScreenBox {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenBox&) const = default;
};

// The box of a window placed by `place` on a screen of `screen` pixels;
// `own_size` is its size without window_size (its design size times the
// scale, and whatever the viewer shows with the panel).
ScreenBox place_window(const ScreenPlace& place, core::Size own_size, core::Size screen);

// `box` moved onto the screen (left and up first where it runs past the right
// or bottom edge, then right and down onto it), cut to the screen's size.
ScreenBox onto_screen(ScreenBox box, core::Size screen);

} // namespace panel_file
