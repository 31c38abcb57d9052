/*
 * Rounds art movements to displayed pixels and finds how far into an art pixel a displayed one
 * starts.
 */
#include "render/display_scale.h"

#include <cmath>

namespace render {

int32_t AxisScale::displacement(double d) const {
    double displayed = std::floor(d * display / art + 0.5);
    if (!(displayed > -kFarAway)) return -kFarAway; // NaN included: drawn off the gauge
    if (displayed > kFarAway) return kFarAway;
    return static_cast<int32_t>(displayed);
}

double AxisScale::source_fraction(int32_t displayed) const {
    // With art 2 and display 3, displayed pixel 2 gives 4 - 1 * 3 = 1, so 1/3.
    int64_t product = int64_t{displayed} * art;
    int64_t whole = source(displayed);
    return static_cast<double>(product - whole * display) / display;
}

} // namespace render
