#include "viewer/status_strip.h"

#include "core/text_encoding.h"

namespace viewer {
namespace {

constexpr render::Rgb kBackground = 0x1F1F21;
constexpr int32_t kMargin = 8;
constexpr int32_t kMeasureWidth = 4096; // wider than any line: a text is measured unshrunk
const platform::FontRequest kFace{"Arial"};

render::Rgb grey(uint32_t level) { return level << 16 | level << 8 | level; }

// A line's box: two pixels less than the line, from one pixel into it.
int32_t box_height(int32_t line_height) { return line_height - 2; }

} // namespace

bool StatusStrip::lay_out(int32_t width, const StripLayout& layout) {
    if (width == width_ && layout.line_height == line_height_ && lines_.size() == size_t(layout.lines)) return false;
    width_ = width;
    line_height_ = layout.line_height;
    lines_.clear();
    for (int row = 0; row < layout.lines; ++row)
        lines_.emplace_back(fonts_, kFace,
                            render::PixelBox{kMargin, kStripPadding / 2 + 1 + layout.line_height * row,
                                             width - 2 * kMargin, box_height(layout.line_height)},
                            1, 0);
    measure_ = fonts_.open_box(kFace, {kMeasureWidth, box_height(layout.line_height), 1, 0});
    return true;
}

int32_t StatusStrip::width_of(std::string_view text) {
    platform::Rect ink = measure_->ink_of(text);
    return ink.empty() ? 0 : ink.x + ink.width;
}

void StatusStrip::draw(render::PixelTarget& target, int32_t width, const StripLayout& layout, const StatusText& text,
                       render::Damage& painted) {
    if (layout.height <= 0) return;
    bool whole = lay_out(width, layout) || whole_;
    whole_ = false;
    if (whole) {
        shown_.assign(lines_.size(), std::string());
        target.fill({0, 0, width, layout.height}, kBackground);
        painted.add({0, 0, width, layout.height});
    }
    // A line is painted again only when its text changed: its box (the glyphs
    // never leave it) filled with the strip's colour, then the text cut to fit.
    auto line = [&](int row, const std::string& s, uint32_t level) {
        auto r = static_cast<size_t>(row);
        if (!whole && shown_[r] == s) return;
        shown_[r] = s;
        render::TextBox& box = lines_[r];
        box.lay_out(fit_to_width(core::windows_1252_from_utf8(s), box.box().width,
                                 [&](std::string_view t) { return width_of(t); }));
        box.draw_filled(target, grey(level), kBackground);
        painted.add(box.box());
    };
    line(0, text.hover.empty() ? "-" : text.hover, 255);
    line(1, text.modes, 179);
    for (int i = 0; i + 2 < layout.lines; ++i)
        line(2 + i, i < static_cast<int>(text.events.size()) ? text.events[static_cast<size_t>(i)] : std::string(),
             i == 0 ? 242 : 153);
}

} // namespace viewer
