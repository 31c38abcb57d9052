// The part of a canvas one gauge paints: coordinates from the gauge's
// top-left corner, everything cut off at the gauge's box and the canvas's
// edges. Painting writes the canvas's pixels directly and allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "render/display_scale.h"
#include "render/lighting.h"
#include "render/opaque_runs.h"
#include "render/pixel_image.h"

namespace render {

class PixelTarget {
public:
    // `pixels` is the canvas's first row, `stride` its row length in pixels;
    // the gauge's corner is at (x, y) of the canvas and `size` is its box.
    PixelTarget(uint32_t* pixels, int32_t stride, core::Size canvas, int32_t x, int32_t y, core::Size size);

    // The part of the gauge's box that is drawn on, in gauge coordinates.
    const PixelBox& clip() const { return clip_; }
    // The same target, drawing only within `box` as well.
    PixelTarget within(const PixelBox& box) const;

    bool contains(int32_t x, int32_t y) const {
        return x >= clip_.x && y >= clip_.y && x < clip_.x + clip_.width && y < clip_.y + clip_.height;
    }
    // Only for points the target contains.
    uint32_t& at(int32_t x, int32_t y) const {
        return pixels_[static_cast<ptrdiff_t>(y + y_) * stride_ + (x + x_)];
    }

    void fill(const PixelBox& box, Rgb colour);
    // The image's opaque pixels, its top-left corner at (x, y).
    void blit(const PixelImage& image, int32_t x, int32_t y);
    // The same, copying the image's opaque runs where it has them.
    void blit(const PixelImage& image, const OpaqueRuns& runs, int32_t x, int32_t y);
    // Every pixel of the image, clear ones too, its top-left corner at (x, y).
    void copy(const PixelImage& image, int32_t x, int32_t y);
    // `colour` over `count` pixels from (x, y) rightwards, each with its
    // coverage 0 (none) to 255 (full); only for pixels the target contains.
    void blend_row(int32_t x, int32_t y, const uint8_t* coverage, int32_t count, Rgb colour);

private:
    uint32_t* pixels_;
    int32_t stride_;
    int32_t x_, y_; // the gauge's corner on the canvas
    PixelBox clip_; // in gauge coordinates
};

} // namespace render
