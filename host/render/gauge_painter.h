// Paints one gauge's placed elements at its display size: the root first,
// then the root's next list in order, each by its kind, image flags and
// failure list (render/failure_effect.h), by day or at night.
//
// Image flags: bit 0, pure black art pixels are not drawn; bit 1, the
// element's area (its bitmap's box, a moving image's window, a text's box) is
// filled black before the element is drawn; bit 2, the element is lit at night
// (render/lighting.h).
//
// Scaled images and text glyphs are made on the first paint after install,
// after a change of display size, and on the first paint in a lighting;
// every other paint allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/gauge.h"
#include "core/placed_element.h"
#include "render/canvas.h"
#include "render/display_scale.h"
#include "render/font_library.h"
#include "render/lighting.h"
#include "render/pixel_image.h"
#include "render/pixel_target.h"
#include "render/scaled_image.h"
#include "render/text_box.h"

namespace render {

class GaugePainter {
public:
    GaugePainter(const panel::Gauge& gauge, FontLibrary& fonts) : gauge_(gauge), fonts_(fonts) {}

    const panel::Gauge& gauge() const { return gauge_; }

    // Paints over what the target holds, in the gauge's display box.
    void paint(PixelTarget& target, Lighting lighting);
    // The same with the gauge's corner at the canvas's.
    void paint(Canvas& canvas, Lighting lighting);

private:
    // What an element showed at its last paint without a failure: a frozen
    // element goes on showing it.
    struct Shown {
        int32_t icon_image = 0;
        double slider_dx = 0, slider_dy = 0; // art pixels from its home position
        double offset_x = 0, offset_y = 0;   // strip offsets
        std::array<char, panel::TextBuffer::kSize> text{};
    };

    struct ElementView {
        const panel::PlacedElement* placed = nullptr;
        PixelBox home; // image box at its home position, a moving image's window, a text's box
        std::array<std::vector<ScaledImage>, 2> images; // by lighting; static image, slider, icon
        std::array<PixelImage, 2> strip;                // by lighting; moving image
        std::vector<int32_t> strip_columns, strip_rows; // moving image: strip pixel under each window pixel
        TextBox text;
    };

    bool up_to_date() const;
    void prepare();
    void prepare_lighting(ElementView& view, Lighting lighting);
    void paint_element(PixelTarget& target, ElementView& view, const Shown& shown, Lighting lighting);
    void paint_strip(PixelTarget& target, ElementView& view, const Shown& shown, Lighting lighting);
    void paint_text(PixelTarget& target, ElementView& view, const Shown& shown, Lighting lighting);

    const panel::Gauge& gauge_;
    FontLibrary& fonts_;
    DisplayScale scale_;
    panel::Size display_;
    std::span<const panel::PlacedElement> elements_;
    std::vector<ElementView> views_;
    std::array<bool, 2> lit_{}; // a lighting's images have been made
    std::vector<Shown> shown_;  // kept across changes of display size
};

} // namespace render
