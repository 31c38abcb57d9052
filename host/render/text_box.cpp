#include "render/text_box.h"

#include "core/placed_element.h"

namespace render {
namespace {

// DT_MODIFYSTRING asks DrawText to write the shortened text back into the
// caller's characters, up to four beyond their end: a module's flags never
// get to write into the host's copy of its text.
constexpr uint32_t kModifyString = 0x10000;

} // namespace

TextBox::TextBox(platform::TextEngine& engine, const platform::FontRequest& font, PixelBox box,
                 int32_t character_count, uint32_t format)
    : box_(box),
      rasteriser_(engine.open_box(font, {box.width, box.height, character_count, format & ~kModifyString})) {
    laid_out_.reserve(core::TextBuffer::kSize); // every text a gauge shows fits
}

void TextBox::lay_out(std::string_view text) {
    if (!rasteriser_ || (laid_ && text == laid_out_)) return;
    rasteriser_->rasterise(text, mask_);
    laid_out_.assign(text);
    laid_ = true;
}

PixelBox TextBox::ink_area(const PixelTarget& target) const {
    const platform::Rect& ink = mask_.ink;
    return intersect({box_.x + ink.x, box_.y + ink.y, ink.width, ink.height}, target.clip());
}

const uint8_t* TextBox::coverage_at(int32_t x, int32_t y) const {
    return mask_.coverage.data() + static_cast<size_t>(y - box_.y) * mask_.width + (x - box_.x);
}

void TextBox::draw(PixelTarget& target, Rgb colour) const {
    PixelBox area = ink_area(target);
    for (int32_t y = area.y; y < area.y + area.height; ++y)
        target.blend_row(area.x, y, coverage_at(area.x, y), area.width, colour);
}

const TextBox::Tints& TextBox::tints(Rgb colour, Rgb background) const {
    auto matches = [&](const Tints& t) { return t.made && t.colour == colour && t.background == background; };
    for (size_t k = 0; k < tints_.size(); ++k)
        if (matches(tints_[k])) {
            last_tints_ = k;
            return tints_[k];
        }
    // Blended by the one blend there is, over a row of the background, in
    // place of the pair used longer ago.
    last_tints_ = 1 - last_tints_;
    Tints& made = tints_[last_tints_];
    std::array<uint8_t, 256> ramp;
    for (size_t a = 0; a < ramp.size(); ++a) ramp[a] = static_cast<uint8_t>(a);
    PixelTarget row(made.by_coverage.data(), 256, {256, 1}, 0, 0, {256, 1});
    row.fill({0, 0, 256, 1}, background);
    row.blend_row(0, 0, ramp.data(), 256, colour);
    made.colour = colour;
    made.background = background;
    made.made = true;
    return made;
}

void TextBox::draw_filled(PixelTarget& target, Rgb colour, Rgb background) const {
    target.fill(box_, background);
    PixelBox area = ink_area(target);
    if (area.empty()) return;
    const std::array<uint32_t, 256>& by_coverage = tints(colour, background).by_coverage;
    for (int32_t y = area.y; y < area.y + area.height; ++y) {
        const uint8_t* coverage = coverage_at(area.x, y);
        uint32_t* out = &target.at(area.x, y);
        for (int32_t i = 0; i < area.width; ++i) out[i] = by_coverage[coverage[i]];
    }
}

} // namespace render
