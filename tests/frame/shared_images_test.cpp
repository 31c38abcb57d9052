// Images as the gauges of a large panel share and draw them: the image shelf
// hands one copy to placements whose bitmaps have the same pixels and are
// made the same way, and a copy of its own to any other; an image drawn by
// its opaque runs leaves the pixels drawing it pixel by pixel does, under
// any clip.
#include <gtest/gtest.h>

#include <vector>

#include "render/image_shelf.h"
#include "render/opaque_runs.h"
#include "render/pixel_target.h"

namespace {

using render::PixelBox;
using render::PixelImage;

// A 200 x 6 face: long opaque stretches around clear ones of several lengths.
constexpr int32_t kWidth = 200, kHeight = 6;
core::Bitmap face(uint32_t shade = 0x808080) {
    core::Bitmap bitmap{kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, 0xFF000000u | shade)};
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x)
            if ((x + 3 * y) % 67 < 5 + y) bitmap.pixels[static_cast<size_t>(y) * kWidth + x] = 0xFF000000u;
    return bitmap;
}

TEST(ImageShelf, SharesACopyOnlyWhereEverythingOfItsMakingIsAlike) {
    render::ImageShelf shelf;
    render::DisplayScale half = render::DisplayScale::of({kWidth, kHeight}, {100, 3});
    render::PixelStyle transparent{.transparent = true};
    PixelBox gauge{0, 0, 100, 3};
    core::Bitmap first = face(), second = face(); // each placement decodes its own
    auto shared = shelf.scaled(first, 0, 0, half, transparent, gauge);
    EXPECT_EQ(shelf.scaled(second, 0, 0, half, transparent, gauge), shared);
    EXPECT_NE(shelf.scaled(face(0x818080), 0, 0, half, transparent, gauge), shared);
    EXPECT_NE(shelf.scaled(first, 1, 0, half, transparent, gauge), shared);
    render::DisplayScale wider = render::DisplayScale::of({kWidth, kHeight}, {150, 3});
    EXPECT_NE(shelf.scaled(first, 0, 0, wider, transparent, gauge), shared);
    EXPECT_NE(shelf.scaled(first, 0, 0, half, {}, gauge), shared);
    EXPECT_NE(shelf.scaled(first, 0, 0, half, {.transparent = true, .filter = render::kDimmed}, gauge), shared);
    EXPECT_NE(shelf.scaled(first, 0, 0, half, transparent, {0, 0, 50, 3}), shared);
    // A strip at its own size is another making of the same bitmap.
    auto strip = shelf.styled(second, transparent);
    EXPECT_EQ(shelf.styled(first, transparent), strip);
    EXPECT_EQ(strip->pixels, render::style_pixels(first, transparent).pixels);
    EXPECT_EQ(shared->pixels.pixels, render::scale_image(first, 0, 0, half, transparent, gauge).pixels.pixels);
}

TEST(OpaqueRuns, DrawTheImageAsItsPixelsDoUnderAnyClip) {
    render::DisplayScale own = render::DisplayScale::of({kWidth, kHeight}, {kWidth, kHeight});
    render::ScaledImage image = render::scale_image(face(), 0, 0, own, {.transparent = true}, {0, 0, kWidth, kHeight});
    ASSERT_FALSE(image.runs.empty());
    struct Case {
        int32_t x, y;  // the image's corner in the target
        PixelBox clip; // in the target
    };
    constexpr int32_t kTarget = 220; // wide, 10 rows
    const PixelBox all{0, 0, kTarget, 10};
    for (Case c : std::vector<Case>{{0, 0, all}, {5, 2, all}, {-70, -2, all}, {30, 1, {60, 2, 9, 3}},
                                    {3, 1, {4, 0, 1, 10}}, {40, 0, all}}) {
        std::vector<uint32_t> by_runs(kTarget * 10, 0xFF123456u), by_pixels = by_runs;
        render::PixelTarget runs_target(by_runs.data(), kTarget, {kTarget, 10}, 0, 0, {kTarget, 10});
        render::PixelTarget pixels_target(by_pixels.data(), kTarget, {kTarget, 10}, 0, 0, {kTarget, 10});
        runs_target.within(c.clip).blit(image.pixels, image.runs, c.x, c.y);
        pixels_target.within(c.clip).blit(image.pixels, c.x, c.y);
        EXPECT_EQ(by_runs, by_pixels) << "corner " << c.x << ", " << c.y;
    }
}

TEST(OpaqueRuns, NoneWhereTheRunsAreShort) {
    PixelImage speckled(64, 2);
    for (size_t i = 0; i < speckled.pixels.size(); i += 2) speckled.pixels[i] = 0xFFFFFFFFu;
    EXPECT_TRUE(render::OpaqueRuns::of(speckled).empty());
}

} // namespace
