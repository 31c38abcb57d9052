// Paints several gauges on one canvas, each at its place: the panel's
// backdrop first (colour, bitmap, outlines), then the gauges in the order
// added, so a later gauge covers an earlier one where they overlap.
//
// On a canvas that still holds its last paint, in the same lighting, only
// what changed is painted again: each box where an element's picture, place,
// strip offset, text or failure changed, or where a gauge was resized, killed
// or installed, gets the background and then every gauge within it, so it
// ends as a whole paint would leave it. Any other paint (another canvas, one
// drawn on since, a change of lighting) paints the whole canvas.
//
// The backdrop and every gauge's leading static images are kept painted
// apart, by lighting (render/static_layer.h): a changed box starts from a
// copy of them and paints only the elements after them. A whole paint goes
// a band of rows at a time: on a small panel the same way, on a large one
// from the backdrop up (panel_painter.cpp says why).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/gauge.h"
#include "render/canvas.h"
#include "render/damage.h"
#include "platform/text.h"
#include "render/gauge_painter.h"
#include "render/image_shelf.h"
#include "render/lighting.h"
#include "render/panel_backdrop.h"
#include "render/placement_grid.h"
#include "render/static_layer.h"

namespace render {

class PanelPainter {
public:
    PanelPainter(platform::TextEngine& fonts, Rgb background) : fonts_(fonts), backdrop_(background) {}

    // What lies under the gauges: the colour, a background bitmap, outlines.
    PanelBackdrop& backdrop() {
        last_.reset();
        static_layers_ = {};
        return backdrop_;
    }

    // The gauge's top-left corner at (x, y) of the panel; it is drawn at its display size.
    void add(const core::Gauge& gauge, int32_t x, int32_t y);

    // Brings the canvas up to date: background (dimmed at night), then every gauge.
    void paint(Canvas& canvas, Lighting lighting);
    // Where the last paint may have changed the canvas, in its pixels (boxes
    // may reach past its edges): the whole canvas after a whole paint,
    // nothing when nothing changed.
    const Damage& changed() const { return damage_; }

private:
    struct Place {
        std::unique_ptr<GaugePainter> painter;
        int32_t x, y;
    };
    static PixelTarget gauge_part(Canvas& canvas, const Place& place, const PixelBox& box);
    const StaticLayer& static_layer(core::Size size, Lighting lighting);
    void paint_whole(Canvas& canvas, const StaticLayer& below, Lighting lighting);
    static constexpr int32_t kBandRows = 64; // of a whole paint: a band of the widest canvas stays in the cache
    // The largest canvas whose whole paint copies the static layer: measured
    // on the panels of bench/panels, copying is the cheaper up to 10 gauges
    // (700 x 375 and 1400 x 375), painting from 20 on.
    static constexpr int64_t kMostCopiedPixels = 1400 * 375;
    void update_grid(core::Size canvas);
    void paint_box(Canvas& canvas, const StaticLayer& below, const PixelBox& box);
    // `meeting`: the gauges whose box meets `box`, in draw order.
    void paint_above_static(Canvas& canvas, const PixelBox& box, std::span<const uint32_t> meeting);
    // The canvas and lighting of the last paint, and the canvas's drawings after it.
    struct LastPaint {
        uint64_t canvas = 0, drawings = 0;
        Lighting lighting = Lighting::day;
    };

    platform::TextEngine& fonts_;
    std::shared_ptr<ImageShelf> shelf_ = std::make_shared<ImageShelf>(); // every gauge's images
    PanelBackdrop backdrop_;
    std::vector<Place> places_;
    Damage damage_; // in panel pixels
    std::optional<LastPaint> last_;
    std::array<StaticLayer, 2> static_layers_; // by lighting
    std::vector<uint64_t> stamps_;             // every gauge's static stamp now
    std::vector<PixelBox> boxes_;              // every gauge's box now
    PlacementGrid grid_;                       // of those boxes
    std::vector<uint32_t> drawn_;              // the gauges that drew above their static images in a box
};

} // namespace render
