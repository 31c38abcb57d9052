// Where the panel sits in the window: scaled to fit the area above the
// readout, proportions kept, centred; and window points back to panel pixels.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/display_size.h"

namespace viewer {

struct PanelPoint {
    int32_t x;
    int32_t y;
};

struct ViewFit {
    double scale = 1.0;
    int32_t x = 0, y = 0;          // the panel's top-left corner in window pixels
    int32_t width = 0, height = 0; // the panel's size in window pixels

    // `area` is the window space given to the panel; an empty area gives an empty fit.
    static ViewFit fit(core::Size panel, core::Size area) {
        ViewFit f;
        if (panel.width <= 0 || panel.height <= 0 || area.width <= 0 || area.height <= 0) return f;
        f.scale = std::fmin(double(area.width) / panel.width, double(area.height) / panel.height);
        f.width = static_cast<int32_t>(std::lround(panel.width * f.scale));
        f.height = static_cast<int32_t>(std::lround(panel.height * f.scale));
        f.x = (area.width - f.width) / 2;
        f.y = (area.height - f.height) / 2;
        return f;
    }

    // The panel pixel under a window point; outside the panel too, so a drag
    // past its edge keeps moving the lever.
    PanelPoint to_panel(int32_t window_x, int32_t window_y) const {
        return {static_cast<int32_t>(std::floor((window_x - x) / scale)),
                static_cast<int32_t>(std::floor((window_y - y) / scale))};
    }
};

} // namespace viewer
