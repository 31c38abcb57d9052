#include "live/layout_painter.h"

#include "core/module.h"

namespace live {
namespace {

// The line of a gauge's failure without the gauge and module it starts with,
// which the outline's label names already.
std::string what_failed(const core::Gauge& gauge) {
    const std::string& line = gauge.last_failure();
    for (const std::string& prefix :
         {std::string(gauge.name()) + " (" + gauge.module().path() + "): ", gauge.module().path() + ": "})
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return line;
}

} // namespace

void add_layout(render::PanelPainter& painter, const PanelLayout& layout) {
    render::PanelBackdrop& backdrop = painter.backdrop();
    if (layout.background_image) backdrop.set_image(*layout.background_image);
    for (const AbsentGauge& g : layout.absent) backdrop.add_outline({g.x, g.y, g.width, g.height}, g.name);
    for (const PlacedGauge& g : layout.gauges) {
        if (g.gauge->stopped()) {
            core::Size size = g.gauge->display_size();
            backdrop.add_outline({g.x, g.y, size.width, size.height}, std::string(g.gauge->name()) + " stopped",
                                 what_failed(*g.gauge));
        }
        painter.add(*g.gauge, g.x, g.y);
    }
}

} // namespace live
