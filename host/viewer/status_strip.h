// The strip under the panel: what the pointer is over (gauge and the host's
// help text), the night and failure switches with the keys that flip them,
// and the last key events with what each moved, newest first. Its lines are
// drawn through the platform's text engine, like the gauges' texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"
#include "render/damage.h"
#include "render/pixel_target.h"
#include "render/text_box.h"

namespace viewer {

struct StatusText {
    std::string hover;               // "KORVAP: Heading knob", or empty
    std::string modes;               // "day   failures: none   keys: ..."
    std::vector<std::string> events; // newest first
};

constexpr int kStatusEventLines = 5;
constexpr int kStatusLineHeight = 16;
constexpr int kStatusHeight = (2 + kStatusEventLines) * kStatusLineHeight + 8;

class StatusStrip {
public:
    explicit StatusStrip(platform::TextEngine& fonts) : fonts_(fonts) {}

    // Paints the strip over `target` from its (0, 0) to (width, kStatusHeight):
    // whole at the first draw and at a new width, else only the lines whose
    // text changed since the last draw. Adds what it painted to `painted`.
    void draw(render::PixelTarget& target, int32_t width, const StatusText& text, render::Damage& painted);
    // The next draw paints the whole strip (what lies under it was drawn over).
    void draw_whole_next() { whole_ = true; }

private:
    platform::TextEngine& fonts_;
    int32_t width_ = 0;                // the lines' boxes are made for it
    std::vector<render::TextBox> lines_; // by row
    std::vector<std::string> shown_;     // each line's text as last painted
    bool whole_ = true;
};

} // namespace viewer
