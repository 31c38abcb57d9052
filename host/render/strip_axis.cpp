/*
 * Splits each strip position into a fixed whole part and a fraction, leaving slide_to() to add the
 * offset.
 */
#include "render/strip_axis.h"

#include <algorithm>

namespace render {

StripAxis::StripAxis(const AxisScale& axis, int32_t first, int32_t count, int32_t window) {
    size_t n = static_cast<size_t>(std::max(count, 0));
    whole_.resize(n);
    fraction_.resize(n);
    pixels_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        int32_t displayed = first + static_cast<int32_t>(i);
        whole_[i] = axis.source(displayed) - window;
        fraction_[i] = axis.source_fraction(displayed);
    }
}

bool StripAxis::slide_to(double offset) {
    // Without slid_, a first slide to 0 would match the initial offset_ and leave pixels_
    // unfilled.
    if (slid_ && offset == offset_) return false;
    offset_ = offset;
    slid_ = true;
    // floor() without the library call; the host holds offsets far inside int32.
    for (size_t i = 0; i < pixels_.size(); ++i) {
        double at = fraction_[i] + offset;
        auto truncated = static_cast<int32_t>(at);
        // The cast rounds towards zero, so negative fractions need one less: -0.25 truncates to 0,
        // which is greater, giving -1.
        pixels_[i] = whole_[i] + truncated - (static_cast<double>(truncated) > at);
    }
    return true;
}

} // namespace render
