// A panel file (by default the bundled panel, panels/panel.cfg) as the
// benchmarks and the frame tests run it: every window loaded from the gauges
// folder into one panel, every gauge's display size and place multiplied by a
// whole scale, and each window painted on a canvas of its own of the window's
// size at that scale.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/panel.h"
#include "live/panel_layout.h"
#include "live/panel_pointer.h"
#include "render/canvas.h"
#include "platform/text.h"
#include "render/lighting.h"
#include "render/panel_painter.h"

namespace bench {

class BundledPanel {
public:
    // Throws core::HostError when the panel file or a module cannot be loaded.
    BundledPanel(const std::string& panel_file, const std::string& gauges_dir, int32_t scale,
                 const std::string& font_folder, std::ostream& warnings);

    struct Window {
        live::PanelLayout layout; // places and sizes at the scale
        render::PanelPainter painter;
        render::Canvas canvas;
    };

    int32_t scale() const { return scale_; }
    core::Panel& panel() { return panel_; }
    const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }
    // The first window's.
    render::Canvas& canvas() { return windows_.front()->canvas; }
    render::PanelPainter& painter() { return windows_.front()->painter; }
    const std::vector<live::PlacedGauge>& gauges() const { return windows_.front()->layout.gauges; }
    render::Rgb background() const { return windows_.front()->layout.background; }
    // How many gauges every window places together.
    size_t gauge_count() const;
    // The first gauge of that name; throws core::HostError when the panel has none.
    core::Gauge& gauge(std::string_view name) const;

    // One frame: every gauge's update cycle, then every window painted.
    void frame(render::Lighting lighting = render::Lighting::day);
    // A left click at a point of the gauge's art, as the pointer would make it
    // at the gauge's display size.
    void click(core::Gauge& gauge, int32_t art_x, int32_t art_y);

private:
    int32_t scale_;
    platform::TextEngine fonts_;
    core::Panel panel_;
    std::vector<std::unique_ptr<Window>> windows_;
};

} // namespace bench
