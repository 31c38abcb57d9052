// The panel's picture scaled into the window at its fit: nearest pixel for a
// whole multiple, which keeps the art's pixels square and sharp; bilinear
// otherwise. Which panel pixels each window row and column reads is worked
// out once per fit.
#pragma once

#include <cstdint>
#include <vector>

#include "render/canvas.h"
#include "render/display_scale.h"
#include "viewer/view_fit.h"

namespace viewer {

class PanelScaler {
public:
    // Draws the window pixels of `area` that lie inside the fit and the
    // window's clip from `panel`, leaving the rest of `window` as it is.
    // `window` is the whole window, its corner at the window's (0, 0).
    void draw(const render::Canvas& panel, const ViewFit& fit, const render::PixelTarget& window,
              const render::PixelBox& area);
    // The window pixels whose picture reads any panel pixel of `changed` (a
    // box of the panel's pixels, cut to its size): what a change there
    // changes in the window. Empty when the fit is.
    render::PixelBox reach(core::Size panel, const ViewFit& fit, const render::PixelBox& changed);

private:
    // A window pixel's panel pixel along one axis, and how far (0..256) it
    // leans toward the next one.
    struct Tap {
        int32_t index;
        uint32_t weight;
    };
    void prepare(core::Size panel, const ViewFit& fit);

    core::Size panel_;
    ViewFit fit_;
    bool nearest_ = true;
    std::vector<Tap> columns_, rows_; // by window pixel from the fit's corner
};

} // namespace viewer
