#include "render/pixel_target.h"

#include <algorithm>

namespace render {
namespace {

// The overlap of two boxes; empty if they do not meet.
PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    int32_t left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int32_t right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

PixelTarget::PixelTarget(uint32_t* pixels, int32_t stride, panel::Size canvas, int32_t x, int32_t y, panel::Size size)
    : pixels_(pixels), stride_(stride), x_(x), y_(y),
      clip_(intersect({0, 0, size.width, size.height}, {-x, -y, canvas.width, canvas.height})) {}

void PixelTarget::fill(const PixelBox& box, Rgb colour) {
    PixelBox area = intersect(box, clip_);
    for (int32_t y = area.y; y < area.y + area.height; ++y) std::fill_n(&at(area.x, y), area.width, opaque(colour));
}

void PixelTarget::blit(const PixelImage& image, int32_t x, int32_t y) {
    PixelBox area = intersect({x, y, image.width, image.height}, clip_);
    for (int32_t row = area.y; row < area.y + area.height; ++row) {
        const uint32_t* in = image.pixels.data() + static_cast<size_t>(row - y) * image.width + (area.x - x);
        uint32_t* out = &at(area.x, row);
        for (int32_t column = 0; column < area.width; ++column)
            if (!is_clear(in[column])) out[column] = in[column];
    }
}

void PixelTarget::blend(int32_t x, int32_t y, Rgb colour, uint8_t coverage) {
    if (coverage == 0 || !contains(x, y)) return;
    uint32_t& pixel = at(x, y);
    uint32_t source = opaque(colour), keep = 255u - coverage, result = 0;
    // Premultiplied "over": each channel, alpha included, is source * a + destination * (1 - a).
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t s = (source >> shift) & 0xFF, d = (pixel >> shift) & 0xFF;
        result |= ((s * coverage + d * keep + 127) / 255) << shift;
    }
    pixel = result;
}

} // namespace render
