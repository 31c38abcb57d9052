// What a panel window shows under its gauges: its background colour, its
// background bitmap stretched over the whole window, and an outline for each
// gauge the host could not place or has stopped, its box framed and named in
// small text, with what became of it below the name where there is room.
//
// Pure black in the bitmap is the transparency key, as in gauge art: the
// background colour shows there. At night the bitmap and the outlines are
// dimmed like the colour.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "platform/text.h"
#include "render/lighting.h"
#include "render/pixel_target.h"
#include "render/scaled_image.h"
#include "render/text_box.h"

namespace render {

class PanelBackdrop {
public:
    explicit PanelBackdrop(Rgb colour) : colour_(colour) {}

    void set_image(core::Bitmap image) {
        image_ = std::move(image);
        stretched_ = {};
    }
    // A box of the window (panel pixels) that a gauge named `label` would
    // have filled; `detail`, if any, is cut at its spaces into lines under it.
    void add_outline(const PixelBox& box, std::string label, const std::string& detail = {});

    // Paints a window of `size` within the target's clip: `window` is its
    // target, its corner at the window's. The bitmap is stretched once for
    // each size and lighting and kept.
    void paint(PixelTarget& window, core::Size size, Lighting lighting, platform::TextEngine& fonts);

private:
    struct Outline {
        PixelBox box;
        std::vector<std::string> lines; // the label, then the detail's lines
        std::vector<TextBox> texts;     // laid out at the first paint
    };
    void paint_outline(PixelTarget& window, Outline& outline, ColourFilter filter, platform::TextEngine& fonts);
    const ScaledImage& stretched(core::Size size, Lighting lighting);

    struct Stretched {
        core::Size size;
        ScaledImage image;
    };

    Rgb colour_;
    std::optional<core::Bitmap> image_;
    std::vector<Outline> outlines_;
    std::array<std::optional<Stretched>, 2> stretched_; // by lighting
};

// Outline and label colour, light grey.
constexpr Rgb kOutlineColour = 0xC8C8C8;

} // namespace render
