// The screen as the panel's windows sit on it: the desktop colour, and each
// window's box showing its panel picture scaled to fit, as the viewer shows
// it in a desktop window of that size (window frames left out).
#pragma once

#include <vector>

#include "panel_file/window_placement.h"
#include "render/canvas.h"

namespace viewer {

constexpr render::Rgb kDesktopColour = 0x2E4A62;

struct PlacedPicture {
    const render::Canvas* panel; // the window's panel at its design size
    panel_file::ScreenBox box;   // on the screen
};

// `windows` from the bottom up: a later one covers an earlier one.
void draw_view(render::Canvas& screen, const std::vector<PlacedPicture>& windows);

} // namespace viewer
