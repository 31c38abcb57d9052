// PNG files written by Cairo from the pixels in place: Cairo's ARGB32 is the
// same premultiplied 0xAARRGGBB word per pixel.
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/picture.h"

namespace platform {

bool write_png(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
               std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32, width, height,
        stride * 4);
    errno = 0;
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    // Cairo names a failed open only as a write error; the system says why.
    error = status == CAIRO_STATUS_WRITE_ERROR && errno != 0 ? std::strerror(errno) : cairo_status_to_string(status);
    return false;
}

} // namespace platform
