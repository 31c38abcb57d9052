// Writing and reading picture files: one interface, one implementation per
// platform (platform/cairo: Cairo; platform/win32: stb_image_write and
// stb_image), picked by the build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes `width` x `height` pixels as an 8-bit RGBA PNG at `path`. The pixels
// are premultiplied 0xAARRGGBB words, rows of `stride` words from the top;
// every pixel is either opaque or fully transparent (0), so the file's RGBA
// values are the words' own bytes on both platforms. On failure returns false
// and sets `error` to a short reason ("Permission denied", "out of memory").
bool write_png(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
               std::string& error);

// Reads the PNG at `path` into `pixels` (width x height 0xAARRGGBB words, rows
// from the top, no padding): an opaque pixel keeps its colour, any other
// becomes fully transparent (0), as the host draws. On failure returns false
// and sets `error` to a short reason ("No such file or directory", "not a PNG").
bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height,
              std::string& error);

} // namespace platform
