// A string element's text in its box: rasterised by the platform's text
// engine (platform/text.h, which states the fitting and layout rules) into a
// coverage mask of the box when the text changes, and blended from that mask
// at every draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "render/display_scale.h"
#include "render/lighting.h"
#include "render/pixel_target.h"

namespace render {

class TextBox {
public:
    TextBox() = default;
    // `box` is where the text box lies in the target's coordinates.
    TextBox(platform::TextEngine& engine, const platform::FontRequest& font, PixelBox box, int32_t character_count,
            uint32_t format);

    const PixelBox& box() const { return box_; }

    // Rasterises `text`, kept until the next text; the same text as the one
    // laid out keeps its mask (a whole paint lays out every text again).
    // Allocates nothing for a text of printable ASCII that fits the box, once
    // the box has been drawn.
    void lay_out(std::string_view text);
    // Draws the text laid out in `colour`, cut off at the box and at the target's clip.
    void draw(PixelTarget& target, Rgb colour) const;
    // The box filled with `background` and the text drawn on it, the same
    // pixels as fill and draw: each ink pixel is taken from the 256 blends
    // of the colour over that background, made once per pair of colours
    // (two pairs are kept: the day's and the night's).
    void draw_filled(PixelTarget& target, Rgb colour, Rgb background) const;

private:
    struct Tints {
        Rgb colour = 0, background = 0;
        bool made = false;
        std::array<uint32_t, 256> by_coverage{};
    };

    PixelBox ink_area(const PixelTarget& target) const;
    const uint8_t* coverage_at(int32_t x, int32_t y) const;
    const Tints& tints(Rgb colour, Rgb background) const;

    PixelBox box_;
    std::unique_ptr<platform::TextBoxRasteriser> rasteriser_;
    platform::CoverageMask mask_;
    std::string laid_out_; // the text the mask shows
    bool laid_ = false;
    mutable std::array<Tints, 2> tints_; // a cache: drawing stays a const act
    mutable size_t last_tints_ = 0;      // the one used last, kept when another is made
};

} // namespace render
