// An image to paint gauges into: premultiplied 0xAARRGGBB pixels (each
// opaque or fully transparent, render/pixel_image.h) in rows from the top,
// read back by pixel, handed to a window as they are, or written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/display_size.h"
#include "render/lighting.h"
#include "render/pixel_target.h"

namespace render {

// Largest canvas side: no panel needs more, and a PNG of it stays writable.
constexpr int32_t kMaxCanvasSide = 16384;

class Canvas {
public:
    // Starts fully transparent. Throws HostError for an empty size or a side
    // beyond kMaxCanvasSide.
    explicit Canvas(core::Size size);

    core::Size size() const { return size_; }

    // Unique to this canvas in the process, and a count of the times it was
    // handed out for drawing (fill, target): a painter that finds both as it
    // left them knows the canvas still holds what it painted last.
    uint64_t identity() const { return identity_; }
    uint64_t drawings() const { return drawings_; }

    void fill(Rgb colour);
    // The part a gauge at (x, y) of the given size paints.
    PixelTarget target(int32_t x, int32_t y, core::Size size);

    // 0x00RRGGBB of the pixel at (x, y).
    Rgb pixel(int32_t x, int32_t y) const { return row(y)[x] & 0x00FFFFFF; }
    const uint32_t* row(int32_t y) const { return pixels_.data() + static_cast<ptrdiff_t>(y) * stride(); }
    int32_t stride() const { return size_.width; } // in pixels

    // Throws HostError("PATH: cannot write the PNG: reason") when the file cannot be written.
    void write_png(const std::string& path) const;

private:
    core::Size size_;
    std::vector<uint32_t> pixels_;
    uint64_t identity_;
    uint64_t drawings_ = 0;
};

} // namespace render
