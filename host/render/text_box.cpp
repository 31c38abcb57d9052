#include "render/text_box.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace render {

TextBox::TextBox(cairo_font_face_t* face, PixelBox box, int32_t character_count, uint32_t format)
    : face_(face), box_(box), format_(format) {
    if (box.empty()) return;
    // Measured at a large size, where the outlines' metrics are exact enough.
    constexpr double kProbe = 100;
    GlyphSet probe(face, kProbe, false);
    double width = probe.advance(std::string(static_cast<size_t>(std::clamp(character_count, 1, 63)), '0'));
    double height = probe.ascent() + probe.descent();
    double size = kProbe * box.height / (height > 0 ? height : kProbe);
    if (width > 0) size = std::min(size, kProbe * box.width / width);
    base_ = std::make_unique<GlyphSet>(face, size, true);
}

GlyphSet& TextBox::fitting(double advance) {
    if (advance <= box_.width) return *base_;
    double size = base_->size() * box_.width / advance;
    if (!shrunk_ || shrunk_->size() != size) shrunk_ = std::make_unique<GlyphSet>(face_, size, false);
    return *shrunk_;
}

void TextBox::lay_out(std::string_view text) {
    glyph_count_ = 0;
    if (!base_ || text.empty()) return;
    text = text.substr(0, glyphs_.size());
    GlyphSet& glyphs = fitting(base_->advance(text));
    double width = glyphs.advance(text);

    double pen = box_.x;
    if (format_ & text_flags::kCentre) pen += (box_.width - width) / 2;
    else if (format_ & text_flags::kRight) pen += box_.width - width;
    double baseline = box_.y + glyphs.ascent();
    if (format_ & text_flags::kSingleLine) {
        if (format_ & text_flags::kVerticalCentre)
            baseline = box_.y + (box_.height - glyphs.ascent() - glyphs.descent()) / 2 + glyphs.ascent();
        else if (format_ & text_flags::kBottom)
            baseline = box_.y + box_.height - glyphs.descent();
    }
    int32_t base_y = static_cast<int32_t>(std::lround(baseline));

    for (unsigned char c : text) {
        const GlyphSet::Glyph& glyph = glyphs.glyph(c);
        glyphs_[glyph_count_++] = {&glyph, static_cast<int32_t>(std::lround(pen)) + glyph.left, base_y + glyph.top};
        pen += glyph.advance;
    }
}

void TextBox::draw(PixelTarget& target, Rgb colour) const {
    PixelBox area = intersect(box_, target.clip());
    for (size_t i = 0; i < glyph_count_; ++i) {
        const auto& [glyph, left, top] = glyphs_[i];
        PixelBox ink = intersect(area, {left, top, glyph->width, glyph->height});
        if (ink.empty()) continue;
        for (int32_t y = ink.y; y < ink.y + ink.height; ++y) {
            const uint8_t* coverage =
                glyph->coverage.data() + static_cast<size_t>(y - top) * glyph->width + (ink.x - left);
            target.blend_row(ink.x, y, coverage, ink.width, colour);
        }
    }
}

} // namespace render
