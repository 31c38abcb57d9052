// The glyphs of one face at one size as coverage masks, rasterised by Cairo
// once each, so that drawing a text is only blending masks into pixels.
// Glyphs are placed with unhinted advances and drawn in grey antialiasing.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct ScaledFontRelease {
    void operator()(cairo_scaled_font_t* f) const { cairo_scaled_font_destroy(f); }
};
using ScaledFont = std::unique_ptr<cairo_scaled_font_t, ScaledFontRelease>;

ScaledFont make_scaled_font(cairo_font_face_t* face, double size);

class GlyphSet {
public:
    struct Glyph {
        double advance = 0;
        int32_t left = 0, top = 0; // the mask's corner from the pen on the baseline
        int32_t width = 0, height = 0;
        std::vector<uint8_t> coverage; // width x height, 0 none .. 255 full
    };

    // `ascii` rasterises the printable ASCII characters at once, so that texts
    // of them allocate nothing later.
    GlyphSet(cairo_font_face_t* face, double size, bool ascii);

    double size() const { return size_; }
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }

    // Character `c` read as ISO-8859-1; rasterised on first use.
    const Glyph& glyph(unsigned char c);
    double advance(std::string_view text);

private:
    ScaledFont font_;
    double size_, ascent_ = 0, descent_ = 0;
    std::array<std::optional<Glyph>, 256> glyphs_;
};

} // namespace platform
