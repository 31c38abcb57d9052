// What lies under everything of a panel that can change: the panel's
// background with each gauge's leading static images on it
// (GaugePainter::static_elements), painted once per lighting and kept while
// every gauge's static stamp stays as it was. A changed box of the panel is
// then restored from it by copying instead of painting it again from the
// background up.
#pragma once

#include <cstdint>
#include <vector>

#include "core/display_size.h"
#include "render/pixel_image.h"
#include "render/pixel_target.h"

namespace render {

class StaticLayer {
public:
    // Whether it was made at `size` from gauges whose static stamps, in the
    // panel's order, were `stamps`.
    bool holds(core::Size size, const std::vector<uint64_t>& stamps) const {
        return made_ && pixels_.width == size.width && pixels_.height == size.height && stamps_ == stamps;
    }
    // Starts it again at `size` for gauges of those stamps; its pixels are to
    // be painted through target() before it is used.
    void remake(core::Size size, const std::vector<uint64_t>& stamps);

    // The part a gauge at (x, y) of the given size paints, as on a canvas.
    PixelTarget target(int32_t x, int32_t y, core::Size size);
    const PixelImage& pixels() const { return pixels_; }

private:
    PixelImage pixels_;
    std::vector<uint64_t> stamps_;
    bool made_ = false;
};

} // namespace render
