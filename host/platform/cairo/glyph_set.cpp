/*
 * Rasterises single ISO-8859-1 characters into tightly cropped 8-bit coverage masks and measures
 * texts by adding up their advances. A GlyphSet makes its scaled font first, reads the line
 * metrics from it, then fills its slots through glyph(), on demand or, for printable ASCII, in the
 * constructor. advance() goes through glyph() too, so measuring a text also rasterises the
 * characters it will draw.
 */
#include "platform/cairo/glyph_set.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// One set of options, made on first use and shared by every scaled font. With metric hinting off,
// advances stay fractional and grow in step with the size, which the text box relies on when it
// shrinks a text by the ratio of widths.
cairo_font_options_t* glyph_options() {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        return o;
    }();
    return options;
}

GlyphSet::Glyph rasterise(cairo_scaled_font_t* font, unsigned char c) {
    GlyphSet::Glyph glyph;
    // One ISO-8859-1 character as UTF-8.
    char utf8[3] = {static_cast<char>(c), 0, 0};
    if (c >= 0x80) {
        // 0xE9 becomes 0xC3 0xA9; the third byte stays 0 and ends the string, whose length is
        // passed as -1.
        utf8[0] = static_cast<char>(0xC0 | (c >> 6));
        utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
    }
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8, -1, &glyphs, &count, nullptr, nullptr, nullptr) !=
        CAIRO_STATUS_SUCCESS)
        return glyph;
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, glyphs, count, &extents);
    glyph.advance = extents.x_advance;
    // A blank such as the space keeps its advance but gets no mask.
    if (extents.width > 0 && extents.height > 0) {
        // One pixel of room on every side for the antialiased edge.
        glyph.left = static_cast<int32_t>(std::floor(extents.x_bearing)) - 1;
        glyph.top = static_cast<int32_t>(std::floor(extents.y_bearing)) - 1;
        // With x_bearing 0.6 and width 5.3, left is -1 and the right edge ceil(5.9) + 1 = 7, so
        // the mask is 8 wide.
        glyph.width = static_cast<int32_t>(std::ceil(extents.x_bearing + extents.width)) + 1 - glyph.left;
        glyph.height = static_cast<int32_t>(std::ceil(extents.y_bearing + extents.height)) + 1 - glyph.top;
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, glyph.width, glyph.height);
        cairo_t* cr = cairo_create(mask);
        cairo_set_scaled_font(cr, font);
        for (int i = 0; i < count; ++i) {
            // Moves the pen so that the mask's corner falls on pixel (0, 0).
            glyphs[i].x -= glyph.left;
            glyphs[i].y -= glyph.top;
        }
        cairo_show_glyphs(cr, glyphs, count);
        cairo_destroy(cr);
        cairo_surface_flush(mask);
        const unsigned char* data = cairo_image_surface_get_data(mask);
        int stride = cairo_image_surface_get_stride(mask);
        if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS && data != nullptr) {
            // Kept only from the first to the last row and column with ink,
            // so that laying out and drawing a text touch no empty border.
            int32_t x0 = glyph.width, y0 = glyph.height, x1 = 0, y1 = 0;
            for (int32_t y = 0; y < glyph.height; ++y)
                for (int32_t x = 0; x < glyph.width; ++x)
                    if (data[y * stride + x] != 0) {
                        x0 = std::min(x0, x), y0 = std::min(y0, y);
                        x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
                    }
            // Ink in columns 1 to 5 of those 8 gives x0 = 1 and x1 = 6: left moves from -1 to 0
            // and width becomes 5. Without ink x1 - x0 is negative, hence the clamp to 0.
            glyph.left += x0;
            glyph.top += y0;
            glyph.width = std::max(x1 - x0, 0);
            glyph.height = std::max(y1 - y0, 0);
            glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
            for (int32_t y = 0; y < glyph.height; ++y)
                for (int32_t x = 0; x < glyph.width; ++x)
                    glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = data[(y0 + y) * stride + x0 + x];
        } else {
            glyph.width = glyph.height = 0;
        }
        cairo_surface_destroy(mask);
    }
    cairo_glyph_free(glyphs);
    return glyph;
}

} // namespace

ScaledFont make_scaled_font(cairo_font_face_t* face, double size) {
    cairo_matrix_t font_matrix, identity;
    cairo_matrix_init_scale(&font_matrix, size, size);
    cairo_matrix_init_identity(&identity);
    return ScaledFont(cairo_scaled_font_create(face, &font_matrix, &identity, glyph_options()));
}

GlyphSet::GlyphSet(cairo_font_face_t* face, double size, bool ascii) : font_(make_scaled_font(face, size)), size_(size) {
    cairo_font_extents_t line;
    cairo_scaled_font_extents(font_.get(), &line);
    ascent_ = line.ascent;
    descent_ = line.descent;
    if (ascii)
        for (unsigned char c = 0x20; c < 0x7F; ++c) glyph(c);
}

const GlyphSet::Glyph& GlyphSet::glyph(unsigned char c) {
    std::optional<Glyph>& slot = glyphs_[c];
    // A failed rasterisation fills the slot as well, with an empty glyph, and is not tried again.
    if (!slot) slot = rasterise(font_.get(), c);
    return *slot;
}

double GlyphSet::advance(std::string_view text) {
    double total = 0;
    // Read as unsigned, so bytes from 0x80 up index slots 128 to 255 instead of going negative.
    for (unsigned char c : text) total += glyph(c).advance;
    return total;
}

} // namespace platform
