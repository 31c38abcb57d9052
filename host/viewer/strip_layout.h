// How the strip under the panel fits its window: the text sized to the
// window within readable bounds, as many lines as a third of the window's
// height holds (never fewer than two: what the pointer is over and the
// switches), and lines cut at a word to the strip's width.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/display_size.h"
#include "platform/window.h"

namespace viewer {

constexpr int32_t kStripMinLineHeight = 11, kStripMaxLineHeight = 16;
constexpr int32_t kStripPadding = 8; // above the first line and below the last, together
constexpr int kStripMaxLines = 7;    // the pointer's control, the switches, five key events

struct StripLayout {
    int32_t line_height = 0;
    int lines = 0;
    int32_t height = 0; // 0 while the strip is hidden
};

StripLayout strip_layout(platform::WindowSize window, bool shown);

// The smallest window in which a panel of `panel` pixels (shown at a third of
// its size at least) and two strip lines fit.
platform::WindowSize minimum_window(core::Size panel);

// `text` as it fits `width` pixels by `width_of`: whole, or cut after the
// last word that fits with "..." after it (a first word too long is cut
// within it).
std::string fit_to_width(const std::string& text, int32_t width,
                         const std::function<int32_t(std::string_view)>& width_of);

} // namespace viewer
