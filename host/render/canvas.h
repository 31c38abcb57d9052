// An image to paint gauges into: read back by pixel, handed to a window as
// rows of premultiplied ARGB32, drawn on with Cairo, or written as PNG.
//
// Gauges are painted by writing the pixels directly (target()); context() and
// surface() tell Cairo of those writes before handing the canvas to Cairo:
// context() to draw on it, surface() to read it (as a source, or a PNG).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/display_size.h"
#include "render/lighting.h"
#include "render/pixel_target.h"

namespace render {

// Largest canvas side: Cairo's image surfaces stop at 32767, and no panel needs more.
constexpr int32_t kMaxCanvasSide = 16384;

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

class Canvas {
public:
    // Starts fully transparent. Throws HostError for an empty size, a side
    // beyond kMaxCanvasSide, or an image Cairo cannot make.
    explicit Canvas(panel::Size size);

    panel::Size size() const { return size_; }
    cairo_t* context();
    cairo_surface_t* surface() const;

    // Unique to this canvas in the process, and a count of the times it was
    // handed out for drawing (fill, target, context): a painter that finds both
    // as it left them knows the canvas still holds what it painted last.
    uint64_t identity() const { return identity_; }
    uint64_t drawings() const { return drawings_; }

    void fill(Rgb colour);
    // The part a gauge at (x, y) of the given size paints.
    PixelTarget target(int32_t x, int32_t y, panel::Size size);

    // 0x00RRGGBB of the pixel at (x, y).
    Rgb pixel(int32_t x, int32_t y) const { return row(y)[x] & 0x00FFFFFF; }
    // Finishes what Cairo has drawn first.
    const uint32_t* row(int32_t y) const;
    int32_t stride() const { return stride_; } // in pixels

    // Throws HostError("PATH: reason") when the file cannot be written.
    void write_png(const std::string& path) const;

private:
    panel::Size size_;
    std::unique_ptr<cairo_surface_t, CairoSurfaceRelease> surface_;
    std::unique_ptr<cairo_t, CairoContextRelease> context_;
    uint32_t* pixels_ = nullptr;
    int32_t stride_ = 0;
    uint64_t identity_;
    uint64_t drawings_ = 0;
};

} // namespace render
