#include "live/layout_painter.h"

namespace live {

void add_layout(render::PanelPainter& painter, const PanelLayout& layout) {
    render::PanelBackdrop& backdrop = painter.backdrop();
    if (layout.background_image) backdrop.set_image(*layout.background_image);
    for (const AbsentGauge& g : layout.absent) backdrop.add_outline({g.x, g.y, g.width, g.height}, g.name);
    for (const PlacedGauge& g : layout.gauges) {
        if (g.gauge->stopped()) {
            core::Size size = g.gauge->display_size();
            backdrop.add_outline({g.x, g.y, size.width, size.height}, std::string(g.gauge->name()) + " stopped",
                                 g.gauge->last_failure());
        }
        painter.add(*g.gauge, g.x, g.y);
    }
}

} // namespace live
