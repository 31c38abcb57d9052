// The strip under the panel: what the pointer is over (gauge and the host's
// help text), the night and failure switches with the keys that flip them,
// and the last key events with what each moved, newest first.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace viewer {

struct StatusText {
    std::string hover;               // "KORVAP: Heading knob", or empty
    std::string modes;               // "day   failures: none   keys: ..."
    std::vector<std::string> events; // newest first
};

constexpr int kStatusEventLines = 5;
constexpr int kStatusLineHeight = 16;
constexpr int kStatusHeight = (2 + kStatusEventLines) * kStatusLineHeight + 8;

// Fills `cr`'s target from (0, 0) to (width, kStatusHeight).
void draw_status(cairo_t* cr, int width, const StatusText& text);

} // namespace viewer
