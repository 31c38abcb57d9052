#include "render/canvas.h"

#include <algorithm>
#include <atomic>

#include "core/host_error.h"

namespace render {
namespace {
std::atomic<uint64_t> canvases_made{0};
} // namespace

Canvas::Canvas(panel::Size size) : size_(size), identity_(++canvases_made) {
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxCanvasSide || size.height > kMaxCanvasSide)
        throw panel::HostError("image size " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                               " is not between 1 and " + std::to_string(kMaxCanvasSide) + " pixels a side");
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    cairo_status_t status = cairo_surface_status(surface_.get());
    if (status != CAIRO_STATUS_SUCCESS)
        throw panel::HostError("cannot make a " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                               " image: " + cairo_status_to_string(status));
    context_.reset(cairo_create(surface_.get()));
    pixels_ = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    stride_ = cairo_image_surface_get_stride(surface_.get()) / 4;
}

cairo_t* Canvas::context() {
    ++drawings_;
    cairo_surface_mark_dirty(surface_.get());
    return context_.get();
}

cairo_surface_t* Canvas::surface() const {
    cairo_surface_mark_dirty(surface_.get());
    return surface_.get();
}

const uint32_t* Canvas::row(int32_t y) const {
    cairo_surface_flush(surface_.get());
    return pixels_ + static_cast<ptrdiff_t>(y) * stride_;
}

void Canvas::fill(Rgb colour) {
    ++drawings_;
    cairo_surface_flush(surface_.get());
    for (int32_t y = 0; y < size_.height; ++y) std::fill_n(pixels_ + static_cast<ptrdiff_t>(y) * stride_, size_.width, opaque(colour));
}

PixelTarget Canvas::target(int32_t x, int32_t y, panel::Size size) {
    ++drawings_;
    cairo_surface_flush(surface_.get());
    return {pixels_, stride_, size_, x, y, size};
}

void Canvas::write_png(const std::string& path) const {
    cairo_surface_mark_dirty(surface_.get());
    cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw panel::HostError(path + ": cannot write the PNG: " + cairo_status_to_string(status));
}

} // namespace render
