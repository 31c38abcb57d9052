#include "render/pixel_target.h"

#include <algorithm>

namespace render {

PixelTarget::PixelTarget(uint32_t* pixels, int32_t stride, core::Size canvas, int32_t x, int32_t y, core::Size size)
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
        blit_row(&at(area.x, row), in, area.width);
    }
}

void PixelTarget::blit(const PixelImage& image, const OpaqueRuns& runs, int32_t x, int32_t y) {
    if (runs.empty()) return blit(image, x, y);
    PixelBox area = intersect({x, y, image.width, image.height}, clip_);
    int32_t left = area.x - x, right = left + area.width; // the image's columns within the clip
    for (int32_t row = area.y; row < area.y + area.height; ++row) {
        size_t image_row = static_cast<size_t>(row - y);
        const uint32_t* in = image.pixels.data() + image_row * image.width;
        uint32_t* out = &at(area.x, row); // image column `left`
        for (uint32_t k = runs.first[image_row]; k < runs.first[image_row + 1]; ++k) {
            int32_t begin = std::max(runs.runs[k].begin, left), end = std::min(runs.runs[k].end, right);
            if (begin < end) std::copy_n(in + begin, end - begin, out + (begin - left));
        }
    }
}

void PixelTarget::copy(const PixelImage& image, int32_t x, int32_t y) {
    PixelBox area = intersect({x, y, image.width, image.height}, clip_);
    for (int32_t row = area.y; row < area.y + area.height; ++row)
        std::copy_n(image.pixels.data() + static_cast<size_t>(row - y) * image.width + (area.x - x), area.width,
                    &at(area.x, row));
}

namespace {

// Two 8-bit channels held in the low bytes of a word's two halves, blended at
// once: (s * coverage + d * keep + 127) / 255 in each half. Every sum stays
// below 65536, so the halves never carry into each other, and
// (t + 1 + (t >> 8)) >> 8 is t / 255 for every t below 65536.
uint32_t blend_channel_pair(uint32_t s, uint32_t d, uint32_t coverage, uint32_t keep) {
    uint32_t t = s * coverage + d * keep + 0x007F007Fu;
    return ((t + 0x00010001u + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

} // namespace

void PixelTarget::blend_row(int32_t x, int32_t y, const uint8_t* coverage, int32_t count, Rgb colour) {
    uint32_t* out = &at(x, y);
    uint32_t source = opaque(colour);
    uint32_t source_red_blue = source & 0x00FF00FFu, source_alpha_green = (source >> 8) & 0x00FF00FFu;
    // No skip for coverage 0 or 255: the blend gives the destination or the
    // source exactly there, and a loop without branches runs vectorised.
    for (int32_t i = 0; i < count; ++i) {
        uint32_t a = coverage[i];
        uint32_t keep = 255u - a, d = out[i];
        // Premultiplied "over": each channel, alpha included, is source * a + destination * (1 - a).
        out[i] = blend_channel_pair(source_red_blue, d & 0x00FF00FFu, a, keep) |
                 blend_channel_pair(source_alpha_green, (d >> 8) & 0x00FF00FFu, a, keep) << 8;
    }
}

} // namespace render
