// Writing a picture file: one interface, one implementation per platform
// (platform/cairo: Cairo; platform/win32: stb_image_write), picked by the build.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes `width` x `height` pixels as an 8-bit RGBA PNG at `path`. The pixels
// are premultiplied 0xAARRGGBB words, rows of `stride` words from the top;
// every pixel is either opaque or fully transparent (0), so the file's RGBA
// values are the words' own bytes on both platforms. On failure returns false
// and sets `error` to a short reason ("Permission denied", "out of memory").
bool write_png(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
               std::string& error);

} // namespace platform
