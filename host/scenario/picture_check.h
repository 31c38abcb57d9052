// Compares a gauge's drawn picture with one taken earlier, pixel by pixel,
// with room for the platform's text rasterising: a picture taken natively
// passes under wine, where GDI draws the texts.
//
// Outside the text boxes given, every pixel must be the same. Inside them a
// pixel passes when its colour is a blend of the colours the other picture has
// around it (within one pixel), both ways: a glyph edge laid a pixel over or
// antialiased another way passes, ink of another colour, another background
// or a missing stroke does not. (What the text says is for `expect text`.)
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "render/pixel_image.h"

namespace scenario {

// 0xAARRGGBB pixels, each opaque or fully transparent (0), rows from the top.
using Picture = render::PixelImage;

struct PictureDifference {
    int64_t count = 0;               // pixels that differ (0: the pictures match)
    int32_t x = 0, y = 0;            // the first of them, rows from the top
    uint32_t expected = 0, got = 0;  // its colours there
    // The expected picture faded to grey, the differing pixels in magenta.
    Picture marked;
};

// `expected` and `actual` must be of one size.
PictureDifference compare_pictures(const Picture& expected, const Picture& actual,
                                   std::span<const platform::Rect> text_boxes);

// Reads a PNG; throws core::HostError("PATH: cannot read the picture: reason").
Picture read_picture(const std::string& path);

} // namespace scenario
