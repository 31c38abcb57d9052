// The strip under the panel: what the pointer is over (gauge and the host's
// help text) and the viewer's notices, the night and failure switches with
// the keys that flip them, and the last key events with what each moved,
// newest first: as many lines as its layout gives (viewer/strip_layout.h),
// each cut at a word to the strip's width. Its lines are drawn through the
// platform's text engine, like the gauges' texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"
#include "render/damage.h"
#include "render/pixel_target.h"
#include "render/text_box.h"
#include "viewer/strip_layout.h"

namespace viewer {

struct StatusText {
    std::string hover;               // "KORVAP: Heading knob", or empty
    std::string modes;               // "day   failures: none   keys: ..."
    std::vector<std::string> events; // newest first
};

// The key events the strip can list, newest first.
constexpr int kStatusEventLines = kStripMaxLines - 2;

class StatusStrip {
public:
    explicit StatusStrip(platform::TextEngine& fonts) : fonts_(fonts) {}

    // Paints the strip over `target` from its (0, 0) to (width, layout.height):
    // whole at the first draw and at a new width or layout, else only the
    // lines whose text changed since the last draw. Adds what it painted to
    // `painted`.
    void draw(render::PixelTarget& target, int32_t width, const StripLayout& layout, const StatusText& text,
              render::Damage& painted);
    // The next draw paints the whole strip (what lies under it was drawn over).
    void draw_whole_next() { whole_ = true; }

private:
    // Makes the lines' boxes for the width and layout; true if they changed.
    bool lay_out(int32_t width, const StripLayout& layout);
    // How wide `text` is drawn at the layout's line height, in pixels.
    int32_t width_of(std::string_view text);

    platform::TextEngine& fonts_;
    int32_t width_ = 0, line_height_ = 0; // what the lines' boxes are made for
    std::vector<render::TextBox> lines_;  // by row
    std::vector<std::string> shown_;      // each line's text as last painted, before it was cut
    bool whole_ = true;
    std::unique_ptr<platform::TextBoxRasteriser> measure_;
};

} // namespace viewer
