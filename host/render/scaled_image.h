// Bitmaps as they are shown: scaled once to the display size, nearest
// neighbour (so the transparency key stays exact), pure black left out where
// the element is transparent, every colour through the lighting filter.
#pragma once

#include <cstdint>

#include "core/bitmap.h"
#include "render/display_scale.h"
#include "render/lighting.h"
#include "render/opaque_runs.h"
#include "render/pixel_image.h"

namespace render {

// How one element's art pixels are drawn.
struct PixelStyle {
    bool transparent = false; // image flag bit 0: pure black is not drawn
    ColourFilter filter = kDaylight;

    bool operator==(const PixelStyle&) const = default;

    uint32_t shown(uint32_t art) const {
        uint32_t rgb = art & 0x00FFFFFF;
        if (transparent && rgb == 0) return kClearPixel;
        return opaque(filter.apply(rgb));
    }
};

// A bitmap placed with its top-left corner at art point (x, y), at display size.
struct ScaledImage {
    PixelBox box;      // the displayed pixels it covers
    PixelImage pixels; // box.width x box.height
    OpaqueRuns runs;   // of pixels, where they are worth it
};

// The part of the scaled bitmap that lies within `within`: an image reaching
// far beyond its gauge is made only as far as it is seen. An image larger than
// kMaxImageSide a side (a slider's, which moves and so is made whole) is made
// empty: it is not drawn.
ScaledImage scale_image(const core::Bitmap& bitmap, int32_t x, int32_t y, const DisplayScale& scale, PixelStyle style,
                        const PixelBox& within);
constexpr int32_t kMaxImageSide = core::kMaxDisplaySide;

// A bitmap at its own size with the style applied, for moving-image strips,
// which are sampled afresh at every paint as they slide.
PixelImage style_pixels(const core::Bitmap& bitmap, PixelStyle style);

} // namespace render
