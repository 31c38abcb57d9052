// Which strip pixel shows under each displayed pixel of a moving image's
// window, along one axis. Displayed pixel p of the window shows the strip
// point (p / k) - window + offset, truncated (k = display / art, window the
// window's art edge, offset how far the strip has slid). The part that does
// not depend on the offset is worked out once per display size, so sliding
// the strip is one addition and one truncation per pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "render/display_scale.h"

namespace render {

class StripAxis {
public:
    StripAxis() = default;
    // The window's displayed pixels first .. first + count - 1; its art edge at `window`.
    StripAxis(const AxisScale& axis, int32_t first, int32_t count, int32_t window);

    // Tells whether the pixels changed: sliding to where the strip already
    // is changes nothing.
    bool slide_to(double offset);
    // The strip pixel under each window pixel, at the last slide_to.
    const std::vector<int32_t>& pixels() const { return pixels_; }
    // Whether every window pixel shows a pixel of a strip `extent` long (the
    // strip pixels only grow along the window).
    bool within(int32_t extent) const {
        return pixels_.empty() || (pixels_.front() >= 0 && pixels_.back() < extent);
    }

private:
    std::vector<int32_t> whole_;   // art pixel under each window pixel, from the window's edge
    std::vector<double> fraction_; // and the fraction of an art pixel past its start
    std::vector<int32_t> pixels_;
    double offset_ = 0; // of the last slide_to, once one has been made
    bool slid_ = false;
};

} // namespace render
