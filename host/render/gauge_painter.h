// Paints one gauge's placed elements at its display size: the root first,
// then the root's next list in order, each by its kind, image flags and
// failure list (render/failure_effect.h), by day or at night.
//
// Image flags: bit 0, pure black art pixels are not drawn; bit 1, the
// element's area (its bitmap's box, a moving image's window, a text's box) is
// filled black before the element is drawn; bit 2, the element is lit at night
// (render/lighting.h).
//
// A paint takes two steps, which the painter of a panel also takes one by one
// (render/panel_painter.h): refresh takes what every element shows now and
// tells where that differs from what it showed at the previous refresh; draw
// paints what was taken, within the target's clip. Any part of the gauge can
// so be painted again alone, pixel for pixel as a whole paint would leave it.
//
// Scaled images and text glyphs are made on the first paint after install,
// after a change of display size, and on the first paint in a lighting (or
// taken from the image shelf, where another painter made them); a text is
// laid out when it changes. Every other paint allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/gauge.h"
#include "core/placed_element.h"
#include "render/canvas.h"
#include "render/damage.h"
#include "render/display_scale.h"
#include "render/image_shelf.h"
#include "render/lighting.h"
#include "render/pixel_image.h"
#include "render/pixel_target.h"
#include "render/scaled_image.h"
#include "render/strip_axis.h"
#include "render/text_box.h"

namespace render {

class GaugePainter {
public:
    // `shelf` holds the scaled images, shared with the other painters given it.
    GaugePainter(const core::Gauge& gauge, platform::TextEngine& fonts,
                 std::shared_ptr<ImageShelf> shelf = std::make_shared<ImageShelf>())
        : gauge_(gauge), fonts_(fonts), shelf_(std::move(shelf)) {}

    const core::Gauge& gauge() const { return gauge_; }

    // Refreshes, then draws the whole gauge over what the target holds.
    void paint(PixelTarget& target, Lighting lighting);
    // The same with the gauge's corner at the canvas's.
    void paint(Canvas& canvas, Lighting lighting);

    // Takes what every element shows now, in `lighting`, as what draw paints,
    // and adds to `changes` the boxes, in the gauge's displayed pixels, where
    // that may differ from what the previous refresh took: an element's box
    // before and after a change of its image, position, strip offset, text or
    // failure; the gauge's box before and after a change of its element list,
    // display size or lighting, or its kill.
    void refresh(Lighting lighting, Damage* changes = nullptr);
    // Paints what the last refresh took over what the target holds, within the
    // target's clip, elements `first` (0 the root) up to but not `end`. Tells
    // whether any of them reached the clip. The gauge must not have been
    // killed since that refresh.
    bool draw(PixelTarget& target, size_t first = 0, size_t end = SIZE_MAX) const;
    // How many elements from the root on are static images with no failure
    // list: what they show changes only with the gauge's display size, its
    // element list and the lighting, so their picture can be kept and the
    // gauge's paints start after them (render/panel_painter.h).
    size_t static_elements() const { return covered_.empty() ? 0 : static_elements_; }
    // Changes whenever what those elements show may have changed other than
    // by the lighting: the gauge prepared afresh or killed.
    uint64_t static_stamp() const { return static_stamp_; }
    // The last element whose paint alone sets every pixel of `box` (gauge
    // coordinates): a text that fills its background, an image with no
    // transparent pixels. Nothing painted before it shows in
    // the box, so painting the box may start with it. None if no element does.
    std::optional<size_t> covering(const PixelBox& box) const;

private:
    // What an element showed at its last refresh without a failure: a frozen
    // element goes on showing it.
    struct Shown {
        bool drawn = false; // false while a failure blanks it
        int32_t icon_image = 0;
        double slider_dx = 0, slider_dy = 0; // art pixels from its home position
        double offset_x = 0, offset_y = 0;   // strip offsets
        std::array<char, core::TextBuffer::kSize> text{};
    };

    struct ElementView {
        const core::PlacedElement* placed = nullptr;
        bool left_out = false; // beyond the drawing's reach when prepared: never drawn
        PixelBox home; // image box at its home position, a moving image's window, a text's box
        PixelBox box;  // what it covers as last refreshed; empty while it is not drawn
        PixelBox solid; // the part of box its paint alone sets every pixel of
        // By lighting, from the image shelf: a static image's, slider's or icon's images, a moving image's strip.
        std::array<std::vector<std::shared_ptr<const ScaledImage>>, 2> images;
        std::array<std::shared_ptr<const PixelImage>, 2> strip;
        StripAxis strip_columns, strip_rows; // moving image: strip pixel under each window pixel
        // A scaled strip sampled at the window's columns, by lighting, from
        // window column `sampled_first` on, so that each row it shows is
        // copied, not sampled: made at the first slide, and not while the
        // strip slides sideways at every refresh.
        std::array<PixelImage, 2> sampled;
        std::array<bool, 2> sampled_made{};
        int32_t sampled_first = 0;
        bool columns_placed = false; // slid once since prepared
        TextBox text;
    };

    bool up_to_date() const;
    void prepare();
    void prepare_lighting(ElementView& view, Lighting lighting);
    bool same_picture(const ElementView& view, const Shown& before, const Shown& now) const;
    PixelBox image_box(const ElementView& view, const Shown& shown) const;
    PixelBox footprint(const ElementView& view, const Shown& shown) const;
    bool paints_every_pixel(const ElementView& view) const;
    void take(ElementView& view, const Shown& shown);
    void sample_columns(ElementView& view, size_t lighting) const;
    const ScaledImage& image_shown(const ElementView& view, const Shown& shown) const;
    void paint_element(PixelTarget& target, const ElementView& view, const Shown& shown) const;
    void paint_strip(PixelTarget& target, const ElementView& view) const;
    void paint_text(PixelTarget& target, const ElementView& view) const;

    const core::Gauge& gauge_;
    platform::TextEngine& fonts_;
    std::shared_ptr<ImageShelf> shelf_;
    DisplayScale scale_;
    core::Size display_;
    std::span<const core::PlacedElement> elements_;
    std::vector<ElementView> views_;
    std::array<bool, 2> lit_{};        // a lighting's images have been made
    std::optional<Lighting> lighting_; // of the last refresh
    PixelBox covered_;                 // the gauge's box at the last refresh; empty while not installed
    size_t static_elements_ = 0;
    uint64_t static_stamp_ = 0;
    std::vector<Shown> shown_;         // kept across changes of display size
};

} // namespace render
