// A laid-out panel window handed to a painter: its backdrop (background
// bitmap, outlines of the gauges left out and of those stopped, with the
// line of the failure that stopped each) and its gauges at their places.
#pragma once

#include "live/panel_layout.h"
#include "render/panel_painter.h"

namespace live {

// `painter` was made with the layout's background colour.
void add_layout(render::PanelPainter& painter, const PanelLayout& layout);

} // namespace live
