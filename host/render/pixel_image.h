// Pixels as the renderer keeps them: premultiplied 0xAARRGGBB, each either
// opaque or fully transparent, rows from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

constexpr uint32_t kClearPixel = 0;
constexpr uint32_t opaque(uint32_t rgb) { return 0xFF000000u | rgb; }
constexpr bool is_clear(uint32_t pixel) { return (pixel >> 24) == 0; }
// `pixel` drawn over `under`: itself, or `under` where it is clear. Worked out
// from the alpha's top bit without a branch, as the pixel loops want it.
constexpr uint32_t over(uint32_t pixel, uint32_t under) {
    uint32_t shown = 0u - (pixel >> 31);
    return (pixel & shown) | (under & ~shown);
}
// `count` pixels of a row drawn over another, as over() draws one.
inline void blit_row(uint32_t* out, const uint32_t* in, int32_t count) {
    for (int32_t i = 0; i < count; ++i) out[i] = over(in[i], out[i]);
}

struct PixelImage {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, kClearPixel) {}
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t* row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
};

} // namespace render
