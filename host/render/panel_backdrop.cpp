#include "render/panel_backdrop.h"

#include <algorithm>

#include "render/scaled_image.h"

namespace render {
namespace {

constexpr int32_t kLabelHeight = 12; // small text, at most this many pixels high
constexpr int32_t kLabelMargin = 2;  // between the frame and the label
constexpr uint32_t kLabelFormat = 0x20 | 0x4; // one line (DT_SINGLELINE), centred in its height (DT_VCENTER)

} // namespace

void PanelBackdrop::add_outline(const PixelBox& box, std::string label) {
    outlines_.push_back({box, std::move(label), std::nullopt});
}

void PanelBackdrop::paint(PixelTarget& window, Lighting lighting, platform::TextEngine& fonts) {
    ColourFilter filter = colour_filter(lighting, false);
    const PixelBox& whole = window.clip();
    window.fill(whole, filter.apply(colour_));
    if (image_) {
        core::Size size{whole.x + whole.width, whole.y + whole.height};
        DisplayScale scale = DisplayScale::of({image_->width, image_->height}, size);
        ScaledImage stretched =
            scale_image(*image_, 0, 0, scale, {.transparent = true, .filter = filter}, {0, 0, size.width, size.height});
        window.blit(stretched.pixels, stretched.box.x, stretched.box.y);
    }
    for (Outline& outline : outlines_) paint_outline(window, outline, filter, fonts);
}

void PanelBackdrop::paint_outline(PixelTarget& window, Outline& outline, ColourFilter filter, platform::TextEngine& fonts) {
    const PixelBox& b = outline.box;
    Rgb colour = filter.apply(kOutlineColour);
    window.fill({b.x, b.y, b.width, 1}, colour);
    window.fill({b.x, b.y + b.height - 1, b.width, 1}, colour);
    window.fill({b.x, b.y, 1, b.height}, colour);
    window.fill({b.x + b.width - 1, b.y, 1, b.height}, colour);
    PixelBox label{b.x + kLabelMargin, b.y + kLabelMargin, b.width - 2 * kLabelMargin,
                   std::min(kLabelHeight, b.height - 2 * kLabelMargin)};
    if (label.width < 4 || label.height < 4 || outline.label.empty()) return;
    if (!outline.text) {
        outline.text.emplace(fonts, platform::FontRequest{.face = "Arial"}, label,
                             static_cast<int32_t>(outline.label.size()),
                             kLabelFormat);
        outline.text->lay_out(outline.label);
    }
    outline.text->draw(window, colour);
}

} // namespace render
