/*
 * Makes styled pixels from art bitmaps, either resampled to display size or kept at art size.
 */
#include "render/scaled_image.h"

namespace render {

ScaledImage scale_image(const core::Bitmap& bitmap, int32_t x, int32_t y, const DisplayScale& scale, PixelStyle style,
                        const PixelBox& within) {
    ScaledImage image;
    image.box = intersect(displayed_box(scale, x, y, bitmap.width, bitmap.height), within);
    // Tested after clipping, so only the part within `within` counts against the limit; the
    // emptied box then returns before any pixels are allocated.
    if (image.box.width > kMaxImageSide || image.box.height > kMaxImageSide) image.box = {};
    if (image.box.empty()) return image;
    image.pixels = PixelImage(image.box.width, image.box.height);
    for (int32_t row = 0; row < image.box.height; ++row) {
        // Goes backwards from displayed pixel to art point, then takes off the bitmap's corner to
        // get its own row.
        int32_t art_y = scale.y.source(image.box.y + row) - y;
        uint32_t* out = image.pixels.row(row);
        for (int32_t column = 0; column < image.box.width; ++column)
            out[column] = style.shown(bitmap.at(scale.x.source(image.box.x + column) - x, art_y));
    }
    image.runs = OpaqueRuns::of(image.pixels);
    return image;
}

PixelImage style_pixels(const core::Bitmap& bitmap, PixelStyle style) {
    PixelImage styled(bitmap.width, bitmap.height);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) styled.pixels[i] = style.shown(bitmap.pixels[i]);
    return styled;
}

} // namespace render
