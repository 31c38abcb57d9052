#include "render/panel_backdrop.h"

#include <algorithm>

#include "render/scaled_image.h"

namespace render {
namespace {

constexpr int32_t kLabelHeight = 12; // small text, at most this many pixels high
constexpr int32_t kDetailHeight = 9;  // the detail's lines, smaller still
constexpr int32_t kLabelMargin = 2;  // between the frame and the label
constexpr uint32_t kLabelFormat = 0x20 | 0x4; // one line (DT_SINGLELINE), centred in its height (DT_VCENTER)

// Characters of the detail's text a line of `width` pixels holds.
int32_t characters_across(int32_t width) { return std::max(8, (width - 2 * kLabelMargin) / 5); }

// `text` cut at its spaces into lines of at most `length` characters (a
// longer word stands on a line of its own).
std::vector<std::string> word_lines(const std::string& text, size_t length) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.size(), start + length);
        if (end < text.size()) {
            size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > start) end = space;
            else if (size_t next = text.find(' ', end); next != std::string::npos) end = next;
            else end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
        if (start == std::string::npos) break;
    }
    return lines;
}

} // namespace

void PanelBackdrop::add_outline(const PixelBox& box, std::string label, const std::string& detail) {
    Outline outline{box, {std::move(label)}, {}};
    for (std::string& line : word_lines(detail, static_cast<size_t>(characters_across(box.width))))
        outline.lines.push_back(std::move(line));
    outlines_.push_back(std::move(outline));
}

void PanelBackdrop::paint(PixelTarget& window, core::Size size, Lighting lighting, platform::TextEngine& fonts) {
    ColourFilter filter = colour_filter(lighting, false);
    window.fill(window.clip(), filter.apply(colour_));
    if (image_) {
        const ScaledImage& image = stretched(size, lighting);
        window.blit(image.pixels, image.runs, image.box.x, image.box.y);
    }
    for (Outline& outline : outlines_) paint_outline(window, outline, filter, fonts);
}

const ScaledImage& PanelBackdrop::stretched(core::Size size, Lighting lighting) {
    std::optional<Stretched>& kept = stretched_[lighting == Lighting::day ? 0 : 1];
    if (!kept || !(kept->size == size)) {
        DisplayScale scale = DisplayScale::of({image_->width, image_->height}, size);
        PixelStyle style = {.transparent = true, .filter = colour_filter(lighting, false)};
        kept = Stretched{size, scale_image(*image_, 0, 0, scale, style, {0, 0, size.width, size.height})};
    }
    return kept->image;
}

void PanelBackdrop::paint_outline(PixelTarget& window, Outline& outline, ColourFilter filter, platform::TextEngine& fonts) {
    const PixelBox& b = outline.box;
    Rgb colour = filter.apply(kOutlineColour);
    window.fill({b.x, b.y, b.width, 1}, colour);
    window.fill({b.x, b.y + b.height - 1, b.width, 1}, colour);
    window.fill({b.x, b.y, 1, b.height}, colour);
    window.fill({b.x + b.width - 1, b.y, 1, b.height}, colour);
    if (outline.lines[0].empty()) return;
    if (outline.texts.empty()) {
        // The label fitted to the box's width; the detail's lines in small
        // text of one size, as many as the box holds.
        for (size_t i = 0; i < outline.lines.size(); ++i) {
            int32_t top = i == 0 ? 0 : kLabelHeight + static_cast<int32_t>(i - 1) * kDetailHeight;
            PixelBox line{b.x + kLabelMargin, b.y + kLabelMargin + top, b.width - 2 * kLabelMargin,
                          std::min(i == 0 ? kLabelHeight : kDetailHeight, b.height - 2 * kLabelMargin)};
            if (line.width < 4 || line.height < 4 || line.y + line.height > b.y + b.height - kLabelMargin) break;
            int32_t characters = i == 0 ? static_cast<int32_t>(outline.lines[0].size()) : characters_across(b.width);
            outline.texts.emplace_back(fonts, platform::FontRequest{.face = "Arial"}, line, characters, kLabelFormat);
            outline.texts.back().lay_out(outline.lines[i]);
        }
    }
    for (const TextBox& text : outline.texts) text.draw(window, colour);
}

} // namespace render
