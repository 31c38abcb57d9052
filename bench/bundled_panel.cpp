/*
 * Loads every window of a panel file into one shared panel, scales its layout, and gives it a
 * painter and a canvas of its own. A frame then runs the panel's update cycle once and paints each
 * window from the result. Clicks are given in art pixels, so callers need not know the scale.
 */
#include "bundled_panel.h"

#include "core/display_size.h"
#include "core/host_error.h"
#include "panel_file/panel_file.h"

namespace bench {
namespace {

// The layout is a copy, but its gauges are reached through pointers, so the new display size is
// set on the gauge itself. At scale 2, a 40 by 30 gauge at (10, 5) becomes 80 by 60 at (20, 10).
live::PanelLayout scaled(live::PanelLayout layout, int32_t scale) {
    for (live::PlacedGauge& placed : layout.gauges) {
        core::Size size = placed.gauge->display_size();
        placed.gauge->set_display_size({size.width * scale, size.height * scale});
        placed.x *= scale;
        placed.y *= scale;
    }
    layout.size = {layout.size.width * scale, layout.size.height * scale};
    return layout;
}

} // namespace

BundledPanel::BundledPanel(const std::string& panel_file, const std::string& gauges_dir, int32_t scale,
                           const std::string& font_folder, std::ostream& warnings)
    : scale_(scale), fonts_(font_folder, warnings) {
    panel_file::PanelFile file = panel_file::read_panel_file(panel_file);
    for (const panel_file::Window& window : file.windows) {
        live::PanelLayout layout = scaled(live::load_panel_layout(panel_, file, gauges_dir, window.number), scale);
        // The background and size are copied out first, because the layout is moved from before
        // the painter and canvas are made.
        render::Rgb background = layout.background;
        core::Size size = layout.size;
        auto& added = windows_.emplace_back(
            new Window{std::move(layout), render::PanelPainter(fonts_, background), render::Canvas(size)});
        // Walks the window's own layout, as the local one has been moved from.
        for (const live::PlacedGauge& placed : added->layout.gauges)
            added->painter.add(*placed.gauge, placed.x, placed.y);
    }
}

size_t BundledPanel::gauge_count() const {
    size_t count = 0;
    for (const auto& window : windows_) count += window->layout.gauges.size();
    return count;
}

// Windows are searched in file order, so a name placed twice gives the earlier gauge.
core::Gauge& BundledPanel::gauge(std::string_view name) const {
    for (const auto& window : windows_)
        for (const live::PlacedGauge& placed : window->layout.gauges)
            if (name == placed.gauge->name()) return *placed.gauge;
    throw core::HostError("the panel has no gauge \"" + std::string(name) + "\"");
}

void BundledPanel::frame(render::Lighting lighting) {
    // Comes before the painting, so the canvases show this frame's values.
    panel_.cycle();
    for (const auto& window : windows_) window->painter.paint(window->canvas, lighting);
}

void BundledPanel::click(core::Gauge& gauge, int32_t art_x, int32_t art_y) {
    core::Size art = gauge.background_size(), shown = gauge.display_size();
    // The middle of the displayed pixels that show this art pixel.
    int32_t x = core::scale_coordinate(2 * art_x + 1, shown.width, 2 * art.width);
    // Doubling both terms expresses art_y + 1/2 in whole numbers: row 10 of art 100 high is passed
    // as 21 out of 200.
    int32_t y = core::scale_coordinate(2 * art_y + 1, shown.height, 2 * art.height);
    gauge.press(x, y);
    gauge.release();
}

} // namespace bench
