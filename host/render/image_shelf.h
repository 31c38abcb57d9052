// Scaled images and styled strips shared by the gauge painters of a panel:
// placements of one module at one size show the same bitmaps, scaled and
// lit the same way, and so share one copy of each, made by the first
// painter that asks. A copy is kept while a painter holds it.
//
// Bitmaps are told apart by their pixels, not by where they are held: each
// placement decodes its own. Asking allocates only when a copy is made.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bitmap.h"
#include "render/display_scale.h"
#include "render/pixel_image.h"
#include "render/scaled_image.h"

namespace render {

class ImageShelf {
public:
    // As scale_image makes it.
    std::shared_ptr<const ScaledImage> scaled(const core::Bitmap& bitmap, int32_t x, int32_t y,
                                              const DisplayScale& scale, PixelStyle style, const PixelBox& within);
    // As style_pixels makes it.
    std::shared_ptr<const PixelImage> styled(const core::Bitmap& bitmap, PixelStyle style);

private:
    // How a copy was made from its bitmap: every field equal, the same pixels.
    struct Making {
        bool scaled = false; // else styled at its own size
        int32_t x = 0, y = 0;
        DisplayScale scale;
        PixelStyle style;
        PixelBox within;

        bool operator==(const Making&) const = default;
    };
    struct Entry {
        std::shared_ptr<const core::Bitmap> bitmap;
        Making making;
        std::shared_ptr<const ScaledImage> scaled;
        std::shared_ptr<const PixelImage> styled;
    };

    const Entry* find(const core::Bitmap& bitmap, const Making& making) const;
    // The shelf's copy of the bitmap, shared by every entry made from it.
    std::shared_ptr<const core::Bitmap> keep(const core::Bitmap& bitmap);
    // Drops what no painter holds any more.
    void sweep();

    std::vector<Entry> entries_;
};

} // namespace render
