#include "render/text_box.h"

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
      rasteriser_(engine.open_box(font, {box.width, box.height, character_count, format & ~kModifyString})) {}

void TextBox::lay_out(std::string_view text) {
    if (rasteriser_) rasteriser_->rasterise(text, mask_);
}

void TextBox::draw(PixelTarget& target, Rgb colour) const {
    const platform::Rect& ink = mask_.ink;
    PixelBox area = intersect({box_.x + ink.x, box_.y + ink.y, ink.width, ink.height}, target.clip());
    for (int32_t y = area.y; y < area.y + area.height; ++y) {
        const uint8_t* coverage =
            mask_.coverage.data() + static_cast<size_t>(y - box_.y) * mask_.width + (area.x - box_.x);
        target.blend_row(area.x, y, coverage, area.width, colour);
    }
}

} // namespace render
