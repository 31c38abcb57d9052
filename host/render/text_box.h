// A string element's text in its box: its face at a size that fits the box,
// laid out by the Windows text-drawing flags, on one line.
//
// The size is chosen once per display size: the largest at which the font's
// line (ascent + descent) fits the box height and `character count` zeros fit
// its width. A text wider than the box at that size is drawn smaller so that it
// fits. Horizontally the text's advance is centred (DT_CENTER 0x1), put right
// (DT_RIGHT 0x2) or left (neither); on a single line (DT_SINGLELINE 0x20) its
// line is centred vertically (DT_VCENTER 0x4), put at the bottom (DT_BOTTOM
// 0x8) or at the top; without DT_SINGLELINE it sits at the top, as Windows
// puts it. Every text is drawn on one line, without kerning, each character at
// the whole pixel nearest its pen position; the bytes are read as ISO-8859-1.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/placed_element.h"
#include "render/display_scale.h"
#include "render/glyph_set.h"
#include "render/lighting.h"
#include "render/pixel_target.h"

namespace render {

namespace text_flags {
constexpr uint32_t kCentre = 0x1;
constexpr uint32_t kRight = 0x2;
constexpr uint32_t kVerticalCentre = 0x4;
constexpr uint32_t kBottom = 0x8;
constexpr uint32_t kSingleLine = 0x20;
} // namespace text_flags

class TextBox {
public:
    TextBox() = default;
    // Rasterises the printable ASCII characters at the fitting size.
    TextBox(cairo_font_face_t* face, PixelBox box, int32_t character_count, uint32_t format);

    const PixelBox& box() const { return box_; }
    double font_size() const { return base_ ? base_->size() : 0; }

    // Lays `text` out: the size it is drawn at and the place of each character,
    // kept until the next text. Allocates nothing for a text of printable ASCII
    // that fits the box.
    void lay_out(std::string_view text);
    // Draws the text laid out in `colour`, cut off at the box and at the target's clip.
    void draw(PixelTarget& target, Rgb colour) const;

private:
    struct PlacedGlyph {
        const GlyphSet::Glyph* glyph;
        int32_t left, top; // the glyph's mask corner
    };

    GlyphSet& fitting(double advance);

    cairo_font_face_t* face_ = nullptr;
    PixelBox box_;
    uint32_t format_ = 0;
    std::unique_ptr<GlyphSet> base_;
    std::unique_ptr<GlyphSet> shrunk_; // the last size a too-wide text was drawn at
    std::array<PlacedGlyph, panel::TextBuffer::kSize> glyphs_{}; // the text laid out
    size_t glyph_count_ = 0;
};

} // namespace render
