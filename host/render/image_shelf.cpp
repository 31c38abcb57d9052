/*
 * Looks a request up by how the copy is made and by the bitmap's pixels, and hands out shared
 * ownership of the match. On a miss it first drops copies no one else holds, then makes and
 * records the new one.
 */
#include "render/image_shelf.h"

#include <algorithm>

namespace render {
namespace {

// The sides are compared too: 2 by 8 and 4 by 4 bitmaps hold equally many pixels.
bool same_pixels(const core::Bitmap& a, const core::Bitmap& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

} // namespace

std::shared_ptr<const ScaledImage> ImageShelf::scaled(const core::Bitmap& bitmap, int32_t x, int32_t y,
                                                      const DisplayScale& scale, PixelStyle style,
                                                      const PixelBox& within) {
    Making making{.scaled = true, .x = x, .y = y, .scale = scale, .style = style, .within = within};
    if (const Entry* found = find(bitmap, making)) return found->scaled;
    sweep();
    auto image = std::make_shared<const ScaledImage>(scale_image(bitmap, x, y, scale, style, within));
    entries_.push_back({keep(bitmap), making, image, nullptr});
    return image;
}

std::shared_ptr<const PixelImage> ImageShelf::styled(const core::Bitmap& bitmap, PixelStyle style) {
    // Position, scale and window stay at their defaults, so they never tell two styled requests
    // apart.
    Making making{.scaled = false, .style = style};
    if (const Entry* found = find(bitmap, making)) return found->styled;
    sweep();
    auto image = std::make_shared<const PixelImage>(style_pixels(bitmap, style));
    entries_.push_back({keep(bitmap), making, nullptr, image});
    return image;
}

// The pointer is good only until entries_ changes. The cheap comparison runs before the pixels are
// read.
const ImageShelf::Entry* ImageShelf::find(const core::Bitmap& bitmap, const Making& making) const {
    for (const Entry& entry : entries_)
        if (entry.making == making && same_pixels(*entry.bitmap, bitmap)) return &entry;
    return nullptr;
}

std::shared_ptr<const core::Bitmap> ImageShelf::keep(const core::Bitmap& bitmap) {
    for (const Entry& entry : entries_)
        if (same_pixels(*entry.bitmap, bitmap)) return entry.bitmap;
    return std::make_shared<const core::Bitmap>(bitmap);
}

void ImageShelf::sweep() {
    // A count of 1 is the shelf's own reference. Each entry sets just one of the two pointers.
    std::erase_if(entries_, [](const Entry& entry) {
        return (entry.scaled ? entry.scaled.use_count() : entry.styled.use_count()) == 1;
    });
}

} // namespace render
