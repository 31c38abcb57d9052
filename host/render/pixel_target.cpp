#include "render/pixel_target.h"

#include <algorithm>

namespace render {

PixelTarget::PixelTarget(uint32_t* pixels, int32_t stride, panel::Size canvas, int32_t x, int32_t y, panel::Size size)
    : pixels_(pixels), stride_(stride), x_(x), y_(y),
      clip_(intersect({0, 0, size.width, size.height}, {-x, -y, canvas.width, canvas.height})) {}

PixelTarget PixelTarget::within(const PixelBox& box) const {
    PixelTarget part = *this;
    part.clip_ = intersect(clip_, box);
    return part;
}

void PixelTarget::fill(const PixelBox& box, Rgb colour) {
    PixelBox area = intersect(box, clip_);
    for (int32_t y = area.y; y < area.y + area.height; ++y) std::fill_n(&at(area.x, y), area.width, opaque(colour));
}

void PixelTarget::blit(const PixelImage& image, int32_t x, int32_t y) {
    PixelBox area = intersect({x, y, image.width, image.height}, clip_);
    for (int32_t row = area.y; row < area.y + area.height; ++row) {
        const uint32_t* in = image.pixels.data() + static_cast<size_t>(row - y) * image.width + (area.x - x);
        uint32_t* out = &at(area.x, row);
        // A select rather than a skip, so that the loop runs without branches.
        for (int32_t column = 0; column < area.width; ++column)
            out[column] = is_clear(in[column]) ? out[column] : in[column];
    }
}

void PixelTarget::blend(int32_t x, int32_t y, Rgb colour, uint8_t coverage) {
    if (coverage == 0) return;
    uint32_t& pixel = at(x, y);
    uint32_t source = opaque(colour);
    if (coverage == 255) {
        pixel = source;
        return;
    }
    uint32_t keep = 255u - coverage, result = 0;
    // Premultiplied "over": each channel, alpha included, is source * a + destination * (1 - a).
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t s = (source >> shift) & 0xFF, d = (pixel >> shift) & 0xFF;
        result |= ((s * coverage + d * keep + 127) / 255) << shift;
    }
    pixel = result;
}

} // namespace render
