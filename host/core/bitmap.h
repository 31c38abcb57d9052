// Decoded bitmaps: ARGB32 pixels (0xAARRGGBB, alpha always 0xFF), rows top-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // width * height, row-major from the top row

    bool empty() const { return pixels.empty(); }
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Largest width or height accepted; no gauge bitmap comes near it.
constexpr int32_t kMaxBitmapSide = 8192;

// Decodes an uncompressed (BI_RGB) 8-bit palette or 24-bit DIB, bottom-up or
// top-down. `has_file_header` says whether the bytes start with the 14-byte
// "BM" file header (a .bmp file) or directly with the info header (a PE
// bitmap resource). Throws HostError with a one-line reason on bad input;
// never reads outside [data, data + size).
Bitmap decode_bitmap(const unsigned char* data, size_t size, bool has_file_header);

} // namespace core
