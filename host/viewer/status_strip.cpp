#include "viewer/status_strip.h"

namespace viewer {
namespace {

constexpr render::Rgb kBackground = 0x1F1F21;
constexpr int32_t kMargin = 8;
// A line's box: 14 pixels high puts a 12.5-pixel face on the row's baseline.
constexpr int32_t kLineBoxTop = 5, kLineBoxHeight = 14;

render::Rgb grey(uint32_t level) { return level << 16 | level << 8 | level; }

} // namespace

void StatusStrip::draw(render::PixelTarget& target, int32_t width, const StatusText& text, render::Damage& painted) {
    constexpr int kLines = 2 + kStatusEventLines;
    bool whole = whole_ || width != width_ || lines_.empty();
    whole_ = false;
    if (width != width_ || lines_.empty()) {
        width_ = width;
        lines_.clear();
        for (int row = 0; row < kLines; ++row)
            lines_.emplace_back(fonts_, platform::FontRequest{"Arial"},
                                render::PixelBox{kMargin, kLineBoxTop + kStatusLineHeight * row, width - 2 * kMargin,
                                                 kLineBoxHeight},
                                1, 0);
    }
    if (whole) {
        shown_.assign(kLines, std::string());
        target.fill({0, 0, width, kStatusHeight}, kBackground);
        painted.add({0, 0, width, kStatusHeight});
    }
    // A line is painted again only when its text changed: its box (the glyphs
    // never leave it) filled with the strip's colour, then the text.
    auto line = [&](int row, const std::string& s, uint32_t level) {
        auto r = static_cast<size_t>(row);
        if (!whole && shown_[r] == s) return;
        shown_[r] = s;
        render::TextBox& box = lines_[r];
        target.fill(box.box(), kBackground);
        box.lay_out(s);
        box.draw(target, grey(level));
        painted.add(box.box());
    };
    line(0, text.hover.empty() ? "-" : text.hover, 255);
    line(1, text.modes, 179);
    for (int i = 0; i < kStatusEventLines; ++i)
        line(2 + i, i < static_cast<int>(text.events.size()) ? text.events[static_cast<size_t>(i)] : std::string(),
             i == 0 ? 242 : 153);
}

} // namespace viewer
