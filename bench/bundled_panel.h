// The bundled panel (panels/panel.cfg, its gauges at their bundled sizes) as
// the benchmarks and the frame tests run it: loaded from the gauges folder,
// every gauge's display size and place multiplied by a whole scale, and
// painted on one canvas of the panel's size at that scale.
#pragma once

#include <cstdint>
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

    int32_t scale() const { return scale_; }
    core::Panel& panel() { return panel_; }
    render::Canvas& canvas() { return canvas_; }
    render::PanelPainter& painter() { return painter_; }
    const std::vector<live::PlacedGauge>& gauges() const { return layout_.gauges; }
    render::Rgb background() const { return layout_.background; }
    // The gauge of that name; throws core::HostError when the panel has none.
    core::Gauge& gauge(std::string_view name) const;

    // One frame: every gauge's update cycle, then the panel painted.
    void frame(render::Lighting lighting = render::Lighting::day);
    // A left click at a point of the gauge's art, as the pointer would make it
    // at the gauge's display size.
    void click(core::Gauge& gauge, int32_t art_x, int32_t art_y);

private:
    int32_t scale_;
    platform::TextEngine fonts_;
    core::Panel panel_;
    live::PanelLayout layout_; // places and sizes at the scale
    render::PanelPainter painter_;
    render::Canvas canvas_;
};

} // namespace bench
