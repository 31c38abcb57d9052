// PNG files read by Cairo into its premultiplied ARGB32 words: an opaque
// pixel is its colour, anything else becomes transparent.
#include <cairo.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/picture.h"

namespace platform {

bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height,
              std::string& error) {
    // Cairo reports a missing file only as "file not found" or a read error; the system says why.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    std::fclose(probe);
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        error = status == CAIRO_STATUS_READ_ERROR ? "not a PNG, or a damaged one" : cairo_status_to_string(status);
        return false;
    }
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bool has_alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t word = in[x];
            bool shown = !has_alpha || (word >> 24) == 0xFF;
            pixels[static_cast<size_t>(y) * width + x] = shown ? (word | 0xFF000000u) : 0;
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

} // namespace platform
