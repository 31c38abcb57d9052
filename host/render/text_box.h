// A string element's text in its box: rasterised by the platform's text
// engine (platform/text.h, which states the fitting and layout rules) into a
// coverage mask of the box when the text changes, and blended from that mask
// at every draw.
#pragma once

#include <cstdint>
#include <memory>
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

    // Rasterises `text`, kept until the next text. Allocates nothing for a
    // text of printable ASCII that fits the box, once the box has been drawn.
    void lay_out(std::string_view text);
    // Draws the text laid out in `colour`, cut off at the box and at the target's clip.
    void draw(PixelTarget& target, Rgb colour) const;

private:
    PixelBox box_;
    std::unique_ptr<platform::TextBoxRasteriser> rasteriser_;
    platform::CoverageMask mask_;
};

} // namespace render
